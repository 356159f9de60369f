<tr class="history_table_title_row"><td class="history_table_title" colspan="18" title="[%POSITION]">[%POSITION_UPPER]</td></tr>

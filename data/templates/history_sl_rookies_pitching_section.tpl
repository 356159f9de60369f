<tr class="history_table_title_row"><td class="history_table_title" colspan="17" title="[%POSITION]">[%POSITION_UPPER]</td></tr>

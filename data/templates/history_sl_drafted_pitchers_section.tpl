<tr class="history_table_title_row"><td class="history_table_title" colspan="19" title="[%POSITION]">[%POSITION_UPPER]</td></tr>

<tr class="history_position_title"><th colspan="4" title="[%POSITION]">[%POSITION_UPPER]</th></tr>

<tr class="history_position_title"><th colspan="15" title="[%Title]">[%TITLE_UPPER]</th></tr>

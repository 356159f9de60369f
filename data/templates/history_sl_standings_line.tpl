<tr class="history_sl_standings_row"><td>[%DIV1]</td><td>[%DIV2]</td></tr>

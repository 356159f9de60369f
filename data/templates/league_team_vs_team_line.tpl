<tr class="team_vs_team_row"><td>[%BOX1]</td><td>[%BOX2]</td><td>[%BOX3]</td></tr>

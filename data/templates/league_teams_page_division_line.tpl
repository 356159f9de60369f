<tr class="teams_row"><td>[%TEAM_1]</td><td>[%TEAM_2]</td><td>[%TEAM_3]</td></tr>

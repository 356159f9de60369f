<td class="scoreboard_team">[%TEAM_NAME]</td>

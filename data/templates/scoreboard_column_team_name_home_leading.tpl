<td class="scoreboard_team scoreboard_leading">[%TEAM_NAME]</td>

<td class="grid_home"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a></td>

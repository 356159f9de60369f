<td class="grid_away">@<a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a></td>

<tr><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td><a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a></td><td>[%TEXT]</td></tr>

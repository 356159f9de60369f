<td colspan="2" class="leader_box_first"><a href="../players/player_[%PLAYER1ID].html">[%PLAYER1NAME]</a></td><td class="leader_box_value">[%VALUE1]</td>

<td class="leader_box_rank">[%RANK2]</td><td><a href="../players/player_[%PLAYER2ID].html">[%PLAYER2NAME]</a></td><td class="leader_box_value">[%VALUE2]</td>

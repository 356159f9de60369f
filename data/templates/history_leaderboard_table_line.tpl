<tr class="[%CLASS]"><td>[%RANK]</td><td class="history_name"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a>[%PA]</td><td>[%VALUE]</td><td>[%YEAR]</td></tr>

<tr class="[%CLASS]"><td>[%CATEGORY]&nbsp;</td><td class="history_name"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%THEVALUE]&nbsp;</td></tr>

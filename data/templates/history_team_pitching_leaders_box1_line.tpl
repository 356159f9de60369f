<tr class="[%CLASS]" data-team="[%Team_ID]"><td>[%Rank]</td><td class="history_name"><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%Year]</td><td>[%Value]</td></tr>

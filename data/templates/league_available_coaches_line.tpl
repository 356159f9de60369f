<tr class="[%CLASS]"><td class="player_list_name"><a href="../coaches/coach_[%Coach_ID].html">[%Coach_Name]</a></td><td class="player_list_name">[%Pos]</td><td>[%Age]</td><td>[%Experience]</td></tr>

<tr><td class="history_team_leaders_box" width="50%">[%Box1]</td><td class="history_team_leaders_box" width="50%">[%Box2]</td></tr>

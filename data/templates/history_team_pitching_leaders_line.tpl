<tr><td class="history_team_leaders_box">[%Box1]</td><td class="history_team_leaders_box">[%Box2]</td></tr>

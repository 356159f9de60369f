<tr class="scores_line"><td class="scores_game" width="50%">[%GAME_1][%LINKS_1]</td><td class="scores_game" width="50%">[%GAME_2][%LINKS_2]</td></tr>

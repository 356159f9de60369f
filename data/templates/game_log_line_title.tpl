<tr class="game_log_title"><th>[%TITLE1]</th><th class="game_log_side">[%TITLE2]</th></tr>

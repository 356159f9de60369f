<tr class="[%CLASS]"><td class="game_log_play">[%TITLE]</td><td class="game_log_text">[%TEXT]</td></tr>

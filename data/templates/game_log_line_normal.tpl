<tr class="[%CLASS]"><td class="game_log_play" width="45%">[%TITLE]</td><td class="game_log_text">[%TEXT]</td></tr>

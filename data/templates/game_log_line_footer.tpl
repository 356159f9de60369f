<tr class="game_log_footer"><td colspan="2">[%TEXT]</td></tr>

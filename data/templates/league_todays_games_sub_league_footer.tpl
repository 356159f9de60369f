<tr class="games_group_end"><td colspan="5"></td></tr>

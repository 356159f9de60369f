<tr class="games_group"><th colspan="5">[%SUBLEAGUE_TITLE]</th></tr>
<tr class="games_heading"><td>Away</td><td>Home</td><td>Score</td><td>Winning pitcher</td><td>Losing pitcher</td></tr>

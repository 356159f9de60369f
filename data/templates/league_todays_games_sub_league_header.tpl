<tr class="games_group"><th colspan="5">[%SUBLEAGUE_TITLE]</th></tr>
<tr class="games_heading"><td>Away</td><td>Probable starter</td><td>Home</td><td>Probable starter</td><td>Time</td></tr>

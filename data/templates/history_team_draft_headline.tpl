<tr class="history_table_heads"><th>Year</th><th colspan="5">Drafted Players (Round)</th></tr>

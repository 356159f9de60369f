<tr class="history_table_heads"><th>Year</th><th>League</th><th>AVG</th><th>ERA</th><th>Champion</th></tr>

<tr class="history_table_heads"><th>League</th><th>Level</th><th>Seasons</th><th>Parent League</th></tr>

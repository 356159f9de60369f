<tr class="history_table_heads"><th>Manager</th><th>Years</th><th>Seasons</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Best</th><th>Worst</th><th>Playoffs</th><th>Titles</th></tr>

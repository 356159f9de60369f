<tr><th class="history_table_title" colspan="8">[%Title]</th></tr>
<tr class="history_table_heads"><th></th><th>Franchise</th><th>Years</th><th>Record</th><th>PCT</th><th>Playoffs</th><th>Titles</th><th>Other Names</th></tr>

</table>
<p class="history_table_count">[%Count]</p>

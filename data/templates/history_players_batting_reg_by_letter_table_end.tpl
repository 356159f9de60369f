<tr class="history_table_count"><td colspan="20">[%Count]</td></tr>
</table>

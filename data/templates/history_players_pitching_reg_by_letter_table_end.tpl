<tr class="history_table_count"><td colspan="17">[%Count]</td></tr>
</table>

<tr class="history_table_foot"><td class="history_name">[%YEARS]</td><td colspan="3">[%TEXT1]</td><td colspan="3">[%TEXT2]</td><td colspan="3">[%TEXT3]</td></tr>
</table>

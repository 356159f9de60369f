<tr class="history_table_foot"><td class="history_name">[%YEARS]</td><td>[%TEXT1]</td><td>[%TEXT2]</td><td>[%TEXT3]</td></tr>
</table>

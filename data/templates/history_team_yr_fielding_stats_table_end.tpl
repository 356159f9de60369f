<tr class="history_table_totals"><td>Totals</td><td>[%TotalAge]</td><td>[%TotalInn]</td><td>[%TotalGS]</td><td>[%TotalG]</td><td>[%TotalPO]</td><td>[%TotalA]</td><td>[%TotalE]</td><td>[%TotalDP]</td><td>[%TotalZR]</td><td>[%TotalCol1]</td><td>&nbsp;</td></tr>
</table>

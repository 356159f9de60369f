<tr class="history_table_totals"><td>Totals</td><td>[%TotalW]</td><td>[%TotalL]</td><td>[%TotalWPct]</td><td>&nbsp;</td><td>&nbsp;</td><td>[%TotalExpRecord]</td><td>[%TotalDiff]</td><td>[%TotalAvg]</td><td>[%TotalERA]</td><td>[%TotalBABIP]</td><td>[%TotalPlayoffs]</td><td>[%TotalChampion]</td><td>[%TotalAttendance]</td><td>[%TotalPayroll]</td><td>[%TotalBalance]</td></tr>
</table>

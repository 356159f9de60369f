<tr class="history_table_totals"><td>[%Years]</td><td>&#160;</td><td class="history_name">[%NP0]</td><td class="history_name">[%NP1]</td><td class="history_name">[%NP2]</td><td class="history_name">[%NP3]</td><td class="history_name">[%NP4]</td><td class="history_name">[%NP5]</td><td class="history_name">[%NP6]</td><td class="history_name">[%NP7]</td></tr>
</table>

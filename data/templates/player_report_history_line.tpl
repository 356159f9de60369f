<tr class="[%CLASS]"><td class="history_date">[%Date]</td><td>[%Text]</td></tr>

<tr class="[%CLASS]"><td>[%Text1]</td><td>[%Text2]</td></tr>

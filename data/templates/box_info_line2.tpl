<tr class="[%CLASS]"><td class="info_text">[%TEXT]</td><td class="info_value">[%VALUE]</td></tr>

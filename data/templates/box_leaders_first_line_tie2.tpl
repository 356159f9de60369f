<td colspan="2" class="leader_box_first">[%TEXT]</td><td class="leader_box_value">[%VALUE1]</td>

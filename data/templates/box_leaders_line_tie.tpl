<td class="leader_box_rank">[%RANK2]</td><td>[%TEXT]</td><td class="leader_box_value">[%VALUE2]</td>

<td class="history_leader_cell">[%BOX]</td>

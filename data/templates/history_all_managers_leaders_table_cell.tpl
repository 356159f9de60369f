<td class="history_leader_cell" width="25%">[%BOX]</td>

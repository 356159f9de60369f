<td class="scoreboard_inning">[%VALUE]</td>

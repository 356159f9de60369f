<tr class="rts_row"><td class="rts_cell" width="50%">[%BOX1]</td><td class="rts_cell" width="50%">[%BOX2]</td></tr>

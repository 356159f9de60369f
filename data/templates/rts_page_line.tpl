<tr class="rts_row"><td class="rts_cell">[%BOX1]</td><td class="rts_cell">[%BOX2]</td></tr>

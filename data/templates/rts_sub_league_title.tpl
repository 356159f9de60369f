<tr class="rts_sub_leagues"><th>[%SL1_TITLE]</th><th>[%SL2_TITLE]</th></tr>

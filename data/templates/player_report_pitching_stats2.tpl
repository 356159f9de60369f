<table class="player_report_table player_report_splits">
<tr class="player_report_heading"><th>Batters</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>R</th><th>BB</th><th>K</th><th>SF</th><th>SH</th><th>HP</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>
<tr><td>vs. LHB</td><td>[%vL_AB]</td><td>[%vL_H]</td><td>[%vL_2B]</td><td>[%vL_3B]</td><td>[%vL_HR]</td><td>[%vL_R]</td><td>[%vL_BB]</td><td>[%vL_K]</td><td>[%vL_SF]</td><td>[%vL_SH]</td><td>[%vL_HP]</td><td>[%vL_AVG]</td><td>[%vL_OBP]</td><td>[%vL_SLG]</td><td>[%vL_OPS]</td></tr>
<tr class="g"><td>vs. RHB</td><td>[%vR_AB]</td><td>[%vR_H]</td><td>[%vR_2B]</td><td>[%vR_3B]</td><td>[%vR_HR]</td><td>[%vR_R]</td><td>[%vR_BB]</td><td>[%vR_K]</td><td>[%vR_SF]</td><td>[%vR_SH]</td><td>[%vR_HP]</td><td>[%vR_AVG]</td><td>[%vR_OBP]</td><td>[%vR_SLG]</td><td>[%vR_OPS]</td></tr>
</table>

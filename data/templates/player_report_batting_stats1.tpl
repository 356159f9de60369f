<div class="player_report_season_tables">
<table class="player_report_table player_report_season">
<tr><th colspan="17" class="player_report_title">[%Title]</th></tr>
<tr class="player_report_heading"><th>G</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>R</th><th>BB</th><th>K</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th><th>WOBA</th><th>ISO</th><th>VORP</th></tr>
<tr><td>[%Ov1G]</td><td>[%Ov1AB]</td><td>[%Ov1H]</td><td>[%Ov12B]</td><td>[%Ov13B]</td><td>[%Ov1HR]</td><td>[%Ov1RBI]</td><td>[%Ov1R]</td><td>[%Ov1BB]</td><td>[%Ov1K]</td><td>[%Ov1AVG]</td><td>[%Ov1OBP]</td><td>[%Ov1SLG]</td><td>[%Ov1OPS]</td><td>[%Ov1WOBA]</td><td>[%Ov1ISO]</td><td>[%Ov1VORP]</td></tr>
<tr class="player_report_heading"><th>GS</th><th>PA</th><th>HP</th><th>IW</th><th>CI</th><th>GDP</th><th>SH</th><th>SF</th><th>TB</th><th>EBH</th><th>SB</th><th>CS</th><th>SBPct</th><th>RC</th><th>RC27</th><th>WAR</th><th></th></tr>
<tr><td>[%Ov2GS]</td><td>[%Ov2PA]</td><td>[%Ov2HP]</td><td>[%Ov2IW]</td><td>[%Ov2CI]</td><td>[%Ov2GDP]</td><td>[%Ov2SH]</td><td>[%Ov2SF]</td><td>[%Ov2TB]</td><td>[%Ov2EBH]</td><td>[%Ov2SB]</td><td>[%Ov2CS]</td><td>[%Ov2SBPct]</td><td>[%Ov2RC]</td><td>[%Ov2RC27]</td><td>[%Ov2WAR]</td><td></td></tr>
</table>
<table class="player_report_table player_report_splits">

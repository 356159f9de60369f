<div class="player_report_season_tables">
<table class="player_report_table player_report_season">
<tr><th colspan="18" class="player_report_title">[%Title]</th></tr>
<tr class="player_report_heading"><th>G</th><th>GS</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HR</th><th>BB</th><th>K</th><th>CG</th><th>CGPct</th><th>SHO</th><th>QS</th><th>QSPct</th></tr>
<tr><td>[%Ov1G]</td><td>[%Ov1GS]</td><td>[%Ov1W]</td><td>[%Ov1L]</td><td>[%Ov1SV]</td><td>[%Ov1ERA]</td><td>[%Ov1IP]</td><td>[%Ov1HA]</td><td>[%Ov1R]</td><td>[%Ov1ER]</td><td>[%Ov1HR]</td><td>[%Ov1BB]</td><td>[%Ov1K]</td><td>[%Ov1CG]</td><td>[%Ov1CGPct]</td><td>[%Ov1SHO]</td><td>[%Ov1QS]</td><td>[%Ov1QSPct]</td></tr>
<tr class="player_report_heading"><th>SVO</th><th>BS</th><th>SV%</th><th>RA</th><th>GF</th><th>R/9</th><th>H/9</th><th>K/9</th><th>BB/9</th><th>FIP</th><th>WHIP</th><th>VORP</th><th>WAR</th><th>BABIP</th><th></th><th></th><th></th><th></th></tr>
<tr><td>[%Ov2SVO]</td><td>[%Ov2BS]</td><td>[%Ov2SV%]</td><td>[%Ov2RA]</td><td>[%Ov2GF]</td><td>[%Ov2R/9]</td><td>[%Ov2H/9]</td><td>[%Ov2K/9]</td><td>[%Ov2BB/9]</td><td>[%Ov2FIP]</td><td>[%Ov2WHIP]</td><td>[%Ov2VORP]</td><td>[%Ov2WAR]</td><td>[%Ov2BABIP]</td><td></td><td></td><td></td><td></td></tr>
</table>

<table class="player_report_table player_report_career sortable">
<tr><th colspan="24" class="player_report_title">[%Title]</th></tr>
<tr class="player_report_heading"><th>Year</th><th>Team</th><th>League</th><th>Age</th><th>G</th><th>GS</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HR</th><th>BB</th><th>K</th><th>CG</th><th>SHO</th><th>WHIP</th><th>BABIP</th><th>ERA+</th><th>VORP</th><th>WAR</th></tr>

<table class="player_report_table player_report_career sortable">
<tr><th colspan="26" class="player_report_title">[%Title]</th></tr>
<tr class="player_report_heading"><th>Year</th><th>Team</th><th>League</th><th>Age</th><th>G</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>R</th><th>BB</th><th>K</th><th>SH</th><th>SF</th><th>HP</th><th>SB</th><th>CS</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th><th>OPS+</th><th>VORP</th><th>WAR</th></tr>

<table class="player_report_table player_report_career" width="100%">
<tr><th colspan="20" class="player_report_title">CAREER FIELDING STATS</th></tr>
<tr class="player_report_heading"><th>Year</th><th>Team</th><th>League</th><th>Pos</th><th>G</th><th>GS</th><th>PO</th><th>A</th><th>DP</th><th>TC</th><th>E</th><th>PCT</th><th>INN</th><th>RNG</th><th>ZR</th><th>EFF</th><th>PB</th><th>SBA</th><th>RTO</th><th>RTO%</th></tr>

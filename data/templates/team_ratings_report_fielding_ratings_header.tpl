<table class="team_stats_table sortable" width="100%">
<tr><th colspan="11" class="leaders_table_title">FIELDING RATINGS</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td>Pos</td><td>C Ability</td><td>C Arm</td><td>INF Range</td><td>INF Arm</td><td>INF Error</td><td>Turn DP</td><td>OF Range</td><td>OF Arm</td><td>OF Error</td></tr>

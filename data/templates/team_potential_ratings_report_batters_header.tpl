<table class="team_stats_table sortable" width="100%">
<tr><th colspan="10" class="leaders_table_title">BATTERS</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td>Age</td><td>Pos</td><td>Contact</td><td>Gap</td><td>Power</td><td>Eye</td><td>Strikeouts</td><td>Speed</td><td>Stealing</td></tr>

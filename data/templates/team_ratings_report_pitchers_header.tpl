<table class="team_stats_table sortable" width="100%">
<tr><th colspan="14" class="leaders_table_title">PITCHERS</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Stuff vsL</td><td>Control vsL</td><td>Movement vsL</td><td>Stuff vsR</td><td>Control vsR</td><td>Movement vsR</td><td>Velocity</td><td>Stamina</td></tr>

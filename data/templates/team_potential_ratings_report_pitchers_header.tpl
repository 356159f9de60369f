<table class="team_stats_table sortable" width="100%">
<tr><th colspan="8" class="leaders_table_title">PITCHERS</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Velocity</td><td>Stamina</td></tr>

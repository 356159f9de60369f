<table class="team_stats_table" width="100%">
<tr><th colspan="4" class="leaders_table_title">HIGHEST PAID PLAYERS</th></tr>
<tr class="team_stats_heading"><td>#</td><td class="team_stats_name">Player</td><td class="team_stats_name">Team</td><td>Salary</td></tr>

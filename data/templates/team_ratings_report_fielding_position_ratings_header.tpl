<table class="team_stats_table sortable" width="100%">
<tr><th colspan="10" class="leaders_table_title">FIELDING RATINGS BY POSITION</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td>P</td><td>C</td><td>1B</td><td>2B</td><td>3B</td><td>SS</td><td>LF</td><td>CF</td><td>RF</td></tr>

<table class="team_stats_table sortable" data-sort="[%SORTCODE]" width="100%">
<tr><th colspan="3" class="leaders_table_title">[%TITLE]</th></tr>
<tr class="team_stats_heading"><td>#</td><td class="team_stats_name">Team</td><td>[%TITLE]</td></tr>

<table class="team_stats_table sortable">
<tr><th colspan="[%COLSPAN]" class="leaders_table_title">[%TITLE]</th></tr>

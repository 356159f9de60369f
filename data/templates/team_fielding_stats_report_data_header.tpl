<table class="team_stats_table sortable" width="100%">
<tr><th colspan="[%COLSPAN]" class="leaders_table_title">[%TITLE]</th></tr>

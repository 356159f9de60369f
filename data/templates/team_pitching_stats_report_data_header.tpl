<form class="stats_menus" action="#" title="[%TITLE]">
<span>Statistics <select name="stat_set" onchange="go([%SETURL])">[%SET_OPTIONS]</select></span> <span>Split <select name="split" onchange="go([%SPLITURL])">[%SPLIT_OPTIONS]</select></span>
</form>
<table class="team_stats_table sortable" width="100%">
<tr><th colspan="[%COLUMNS]" class="leaders_table_title">[%TITLE_UPPER]</th></tr>

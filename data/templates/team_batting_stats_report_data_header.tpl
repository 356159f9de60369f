<form class="stats_menus" action="#" title="[%TITLE]">
<label>Statistics <select name="stat_set" onchange="go([%SETURL])">[%SET_OPTIONS]</select></label>
<label>Split <select name="split" onchange="go([%SPLITURL])">[%SPLIT_OPTIONS]</select></label>
</form>
<table class="team_stats_table sortable">
<tr><th colspan="40" class="leaders_table_title">[%TITLE_UPPER]</th></tr>

<div class="history_table_title" title="[%Category]">SINGLE SEASON [%CATEGORY_UPPER]</div>
<table class="history_table history_team_leaders_season" width="100%">
<tr class="history_table_heads"><th>&#160;</th><th>Player</th><th>Year</th><th>[%Caption]</th></tr>

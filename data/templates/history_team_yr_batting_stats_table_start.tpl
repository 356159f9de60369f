<div class="history_table_title">BATTING STATS</div>
<table class="history_table history_team_year_batting" width="100%">

<table class="history_table history_team_year_batting">
<caption class="history_table_title">BATTING STATS</caption>

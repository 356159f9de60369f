<table class="history_table history_team_year_pitching">
<caption class="history_table_title">PITCHING STATS</caption>

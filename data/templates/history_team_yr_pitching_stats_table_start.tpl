<div class="history_table_title">PITCHING STATS</div>
<table class="history_table history_team_year_pitching" width="100%">

<table class="history_table history_team_register">
<caption class="history_table_title">PLAYERS</caption>

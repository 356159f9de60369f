<div class="history_table_title">PLAYERS</div>
<table class="history_table history_team_register" width="100%">

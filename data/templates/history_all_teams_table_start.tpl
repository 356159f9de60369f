<table class="history_table history_all_teams" width="100%">

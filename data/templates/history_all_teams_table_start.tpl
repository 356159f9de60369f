<table class="history_table history_all_teams">

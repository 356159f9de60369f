<table class="history_table history_all_players">
<tr><th>Letter</th><th>Players</th><th>Letter</th><th>Players</th></tr>

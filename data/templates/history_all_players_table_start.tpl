<table class="history_table history_all_players" width="100%">
<tr><th>Letter</th><th>Players</th><th>Letter</th><th>Players</th></tr>

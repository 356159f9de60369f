<table class="history_table history_leaderboard_teams" width="100%">
<tr><th></th><th colspan="3" class="history_table_title" title="[%TITLE1]">[%TITLE1_UPPER]</th><th colspan="3" class="history_table_title" title="[%TITLE2]">[%TITLE2_UPPER]</th></tr>

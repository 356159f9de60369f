<table class="history_table history_leaderboard" width="100%">
<tr><th colspan="4" class="history_table_title" title="[%TITLE1]">[%TITLE1_UPPER]</th><th colspan="3" class="history_table_title" title="[%TITLE2]">[%TITLE2_UPPER]</th></tr>
<tr><td colspan="4" class="history_hint">[%Text1]</td><td colspan="3" class="history_hint">[%Text2]</td></tr>
<tr><th>Statistic</th><th>Player</th><th>Year</th><th>Value</th><th>Statistic</th><th>Player</th><th>Value</th></tr>

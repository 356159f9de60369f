<div class="history_table_title">POST-SEASON RESULTS</div>
<table class="history_table history_sl_post_season" width="100%">
<tr class="history_table_heads"><th>Round</th><th>Series</th></tr>

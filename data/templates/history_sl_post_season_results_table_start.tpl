<div class="history_table_title">POST-SEASON RESULTS</div>
<table class="history_table history_sl_post_season">
<tr class="history_table_heads"><th>Round</th><th>Series</th></tr>

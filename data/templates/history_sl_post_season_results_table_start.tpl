<table class="history_table history_sl_post_season">
<caption class="history_table_title">POST-SEASON RESULTS</caption>
<tr class="history_table_heads"><th>Round</th><th>Series</th></tr>

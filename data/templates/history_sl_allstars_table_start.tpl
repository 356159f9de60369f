<table class="history_table history_sl_allstars">
<caption class="history_table_title">ALL-STARS</caption>

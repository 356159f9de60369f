<table class="history_table history_sl_standings">
<caption class="history_table_title">STANDINGS</caption>

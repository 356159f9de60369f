<div class="history_table_title">STANDINGS</div>
<table class="history_table history_sl_standings" width="100%">

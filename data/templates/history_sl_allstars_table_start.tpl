<div class="history_table_title">ALL-STARS</div>
<table class="history_table history_sl_allstars" width="100%">

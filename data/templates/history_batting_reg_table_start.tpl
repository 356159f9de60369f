<div class="history_table_title">BATTING REGISTER</div>
<table class="history_table history_register" width="100%">

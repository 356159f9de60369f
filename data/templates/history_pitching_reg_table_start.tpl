<div class="history_table_title">PITCHING REGISTER</div>
<table class="history_table history_register" width="100%">

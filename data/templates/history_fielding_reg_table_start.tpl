<div class="history_table_title">FIELDING REGISTER</div>
<table class="history_table history_register history_fielding_register" width="100%">

<table class="history_table history_register history_fielding_register">
<caption class="history_table_title">FIELDING REGISTER</caption>

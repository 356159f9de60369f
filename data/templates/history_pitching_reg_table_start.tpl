<table class="history_table history_register">
<caption class="history_table_title">PITCHING REGISTER</caption>

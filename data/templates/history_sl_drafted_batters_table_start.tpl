<table class="history_table history_register history_drafted" width="100%">

<table class="history_table history_register" width="100%">

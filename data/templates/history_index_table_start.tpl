<table class="history_table history_index" width="100%">

<table class="history_table history_index">

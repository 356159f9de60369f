<table class="history_table history_leader_box" width="100%">
<tr class="history_table_heads"><th colspan="2">[%Title]</th></tr>

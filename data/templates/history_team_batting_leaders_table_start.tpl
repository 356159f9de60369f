<p class="history_table_count">[%Text1]<br>[%Text2]</p>
<table class="history_team_leaders" width="100%">

<div class="history_table_title" title="[%TITLE]">[%TITLE_UPPER]</div>
<table class="history_table history_team_year_leader_table" width="100%">

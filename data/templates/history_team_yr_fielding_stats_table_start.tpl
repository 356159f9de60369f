<div class="history_table_title" title="[%POSITION]">[%POSITION_UPPER]</div>
<table class="history_table history_team_year_fielding" width="100%">

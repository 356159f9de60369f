<div class="history_table_title" title="[%TITLE]">[%TITLE_UPPER]<br><span title="[%SUBTITLE]">[%SUBTITLE_UPPER]</span></div>
<table class="history_table history_team_starters" width="100%">

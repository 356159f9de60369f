<div class="history_table_title" title="[%TITLE]">[%TITLE_UPPER]<br><span title="[%SUBTITLE]">[%SUBTITLE_UPPER]</span></div>
<table class="history_table history_managers_leaders" id="league_[%LEAGUE_ID]_managers" width="100%">
<tr class="history_leader_boxes">

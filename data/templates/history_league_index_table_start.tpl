<table class="history_table history_league_index">
<tr class="history_table_title"><th colspan="30" title="[%TITLE]">[%TITLE_UPPER]<br><span title="[%SUBTITLE]">[%SUBTITLE_UPPER]</span></th></tr>

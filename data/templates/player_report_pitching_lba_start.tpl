<table class="player_report_table player_report_leader_boards" title="[%Title]" width="100%">
<tr><th colspan="5" class="player_report_title">[%TITLE_UPPER]</th></tr>

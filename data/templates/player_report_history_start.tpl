<table class="player_report_table player_report_history" width="100%">
<tr><th colspan="2" class="player_report_title">PLAYER HISTORY</th></tr>

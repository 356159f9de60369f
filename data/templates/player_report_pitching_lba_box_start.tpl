<table class="leader_box" width="100%">
<tr><th colspan="3">[%Category]</th></tr>
<tr class="player_report_heading"><th>Year</th><th>Value</th><th>Rank</th></tr>

<div class="history_table_title">TEAM BATTING</div>
<table class="history_table history_sl_team_batting" width="100%">
<tr class="history_table_heads"><th>Team</th><th>R/G</th><th>R</th><th>G</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>BB</th><th>SO</th><th>SB</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>

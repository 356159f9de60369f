<div class="history_table_title">TEAM PITCHING</div>
<table class="history_table history_sl_team_pitching" width="100%">
<tr class="history_table_heads"><th>Team</th><th>RA/G</th><th>RA</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>ERA</th><th>IP</th><th>H</th><th>HR</th><th>BB</th><th>SO</th><th>WHIP</th><th>OAVG</th><th>BABIP</th></tr>

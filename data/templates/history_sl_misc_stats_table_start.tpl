<div class="history_table_title">OTHER TEAM FIGURES</div>
<table class="history_table history_sl_team_misc" width="100%">
<tr class="history_table_heads"><th>Team</th><th title="Expected wins">ExpW</th><th title="Expected losses">ExpL</th><th title="Wins over expected">Diff</th><th title="All-Stars this season">AS</th><th title="All-Stars up to this season">aAS</th><th title="Hitter awards">BAW</th><th title="Pitcher awards">PAW</th><th title="Rookie awards">RAW</th><th title="Defense awards">FAW</th><th>Attendance</th><th>Payroll</th><th>Balance</th></tr>

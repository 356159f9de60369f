<table class="player_report_table game_log player_report_game_log" width="100%">
<tr><th colspan="11" class="player_report_title">LAST 10 GAMES</th></tr>
<tr class="player_report_heading"><th>Date</th><th>Opp.</th><th>Result</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>HR</th><th>BB</th><th>K</th><th>SB</th></tr>

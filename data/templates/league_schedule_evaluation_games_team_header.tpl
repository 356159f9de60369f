<h3 class="report_subtitle">Games by Team</h3>
<table class="schedule_evaluation_games">
<tr class="schedule_evaluation_heading"><td rowspan="2">Team</td><td rowspan="2">Sub League</td><td colspan="3">Spring Training</td><td colspan="3">Exhibition</td><td colspan="3">Regular Season</td><td colspan="3">All-Star Game</td><td colspan="3">Playoffs</td><td colspan="3">Total</td></tr>
<tr class="schedule_evaluation_heading"><td>Home</td><td>Away</td><td>All</td><td>Home</td><td>Away</td><td>All</td><td>Home</td><td>Away</td><td>All</td><td>Home</td><td>Away</td><td>All</td><td>Home</td><td>Away</td><td>All</td><td>Home</td><td>Away</td><td>All</td></tr>

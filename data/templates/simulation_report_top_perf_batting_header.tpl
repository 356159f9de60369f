<h2 class="simulation_section">Best batting games</h2>
<table class="simulation_table">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>HR</th><th>BB</th><th>Score</th></tr>

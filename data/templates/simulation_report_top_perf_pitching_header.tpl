<h2 class="simulation_section">Best pitching games</h2>
<table class="simulation_table">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>Score</th></tr>

<table class="team_table team_injuries">
<tr><th colspan="4" class="side_box_title">INJURIES</th></tr>
<tr><th>Player</th><th>Injury</th><th>Out for</th><th>Disabled List</th></tr>

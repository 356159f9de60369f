<table class="player_list" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Velocity</td><td>Stamina</td></tr>

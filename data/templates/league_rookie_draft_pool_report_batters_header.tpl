<table class="player_list" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td>Age</td><td>Pos</td><td>Contact</td><td>Gap</td><td>Power</td><td>Eye</td><td>Ks</td><td>Speed</td><td>Stealing</td></tr>

<span class="hhl">Player</span><br>
A player's report page: his ratings, statistics and history.<br>
Links on the page open the pages they name; Back returns.<br>

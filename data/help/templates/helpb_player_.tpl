<span class="hhl">Player</span><br>
<span class="hcl">A player's report page: his ratings, statistics and history.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

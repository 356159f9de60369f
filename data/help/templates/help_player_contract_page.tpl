<span class="hhl">Player contract page</span><br>
This page shows offering a player a contract and scouting him.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">Game page</span><br>
<span class="hcl">This page shows a game being played: the board, the broadcast, box scores, logs and rosters.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

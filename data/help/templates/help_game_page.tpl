<span class="hhl">Game page</span><br>
This page shows a game being played: the board, the broadcast, box scores, logs and rosters.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

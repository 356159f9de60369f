<span class="hhl">Player page</span><br>
This page shows one player: profile, contract, ratings, statistics, history and news.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

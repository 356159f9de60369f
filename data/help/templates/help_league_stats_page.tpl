<span class="hhl">League stats page</span><br>
This page shows player and team statistics of the league, sortable and projected.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

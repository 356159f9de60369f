<span class="hhl">Browser page</span><br>
This page shows the in-game browser: the league's report pages.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">League home page</span><br>
This page shows a league's home: standings, leaders, news and the day's games.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

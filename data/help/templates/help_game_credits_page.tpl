<span class="hhl">Game credits page</span><br>
This page shows the people who made the game.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

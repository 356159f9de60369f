<span class="hhl">Game general manager status page</span><br>
This page shows the status of the general managers of the game.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

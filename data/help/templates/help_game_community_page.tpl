<span class="hhl">Game community page</span><br>
This page shows the community's sites and news.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

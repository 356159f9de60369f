<span class="hhl">Nation page</span><br>
This page shows one nation: overview, players and coaches.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

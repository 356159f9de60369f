<span class="hhl">League configuration page</span><br>
This page shows the league's configuration.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

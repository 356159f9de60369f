<span class="hhl">Spring page</span><br>
This page shows spring training: standings and statistics.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

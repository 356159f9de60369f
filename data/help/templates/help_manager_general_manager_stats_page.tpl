<span class="hhl">Manager general manager stats page</span><br>
This page shows the general managers' records.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

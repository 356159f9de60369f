<span class="hhl">Manager available jobs page</span><br>
This page shows the jobs open to your manager.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

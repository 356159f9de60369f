<span class="hhl">Game help page</span><br>
<span class="hcl">This page shows the help's own page.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

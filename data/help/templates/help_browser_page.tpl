<span class="hhl">Browser page</span><br>
<span class="hcl">This page shows the in-game browser: the league's report pages.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

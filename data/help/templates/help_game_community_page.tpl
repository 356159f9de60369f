<span class="hhl">Game community page</span><br>
<span class="hcl">This page shows the community's sites and news.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

<span class="hhl">Manager general manager stats page</span><br>
<span class="hcl">This page shows the general managers' records.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

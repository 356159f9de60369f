<span class="hhl">League news page</span><br>
<span class="hcl">This page shows the league's news, the newspaper, writing news, events and reports.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

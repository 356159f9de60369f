<span class="hhl">Global find page</span><br>
<span class="hcl">This page shows finding any player, coach, team or league by name.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

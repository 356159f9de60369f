<span class="hhl">Entry page</span><br>
<span class="hcl">This page shows the start screen: continue, open or create a game, and reach the preferences.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

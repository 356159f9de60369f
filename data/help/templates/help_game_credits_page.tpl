<span class="hhl">Game credits page</span><br>
<span class="hcl">This page shows the people who made the game.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

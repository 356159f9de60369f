<span class="hhl">Edit schedule page</span><br>
<span class="hcl">This page shows editing the schedule game by game.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

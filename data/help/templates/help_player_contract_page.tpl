<span class="hhl">Player contract page</span><br>
<span class="hcl">This page shows offering a player a contract and scouting him.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

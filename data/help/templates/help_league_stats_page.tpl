<span class="hhl">League stats page</span><br>
<span class="hcl">This page shows player and team statistics of the league, sortable and projected.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

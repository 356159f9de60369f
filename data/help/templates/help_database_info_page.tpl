<span class="hhl">Database info page</span><br>
<span class="hcl">This page shows what the loaded league database holds: its leagues, teams, players and files.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

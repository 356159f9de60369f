<span class="hhl">Database info page</span><br>
This page shows what the loaded league database holds: its leagues, teams, players and files.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">Global find page</span><br>
This page shows finding any player, coach, team or league by name.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

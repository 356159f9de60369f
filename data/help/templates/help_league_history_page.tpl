<span class="hhl">League history page</span><br>
This page shows champions, the Hall of Fame, milestones, records and retired players.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

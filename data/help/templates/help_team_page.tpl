<span class="hhl">Team page</span><br>
This page shows one team: its roster, lineups, depth charts, staff, finances, schedule, statistics and news.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

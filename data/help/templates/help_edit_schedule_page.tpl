<span class="hhl">Edit schedule page</span><br>
This page shows editing the schedule game by game.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

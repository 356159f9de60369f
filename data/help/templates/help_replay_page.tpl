<span class="hhl">Replay page</span><br>
This page shows replaying a stored game.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

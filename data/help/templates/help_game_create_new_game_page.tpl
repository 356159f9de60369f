<span class="hhl">Game create new game page</span><br>
This page shows creating a new game step by step.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

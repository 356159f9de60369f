<span class="hhl">Entry page</span><br>
This page shows the start screen: continue, open or create a game, and reach the preferences.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

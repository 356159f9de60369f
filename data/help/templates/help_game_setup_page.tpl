<span class="hhl">Game setup page</span><br>
This page shows the game's setup: structure, names, rules, options and functions.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

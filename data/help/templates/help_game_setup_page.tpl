<span class="hhl">Game setup page</span><br>
<span class="hcl">This page shows the game's setup: structure, names, rules, options and functions.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

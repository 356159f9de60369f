<span class="hhl">League transactions page</span><br>
This page shows free agents, the draft, waivers, trades and the transaction logs.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">League news page</span><br>
This page shows the league's news, the newspaper, writing news, events and reports.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

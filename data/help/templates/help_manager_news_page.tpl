<span class="hhl">Manager news page</span><br>
This page shows your manager's news and notes.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">Manager history page</span><br>
This page shows your manager's career year by year.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

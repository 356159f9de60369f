<span class="hhl">Manager player search page</span><br>
This page shows searching players, the shortlist and side-by-side comparison.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

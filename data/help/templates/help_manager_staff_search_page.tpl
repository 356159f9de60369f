<span class="hhl">Manager staff search page</span><br>
This page shows searching coaches and staff, and their shortlist.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

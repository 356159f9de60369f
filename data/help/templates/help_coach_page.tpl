<span class="hhl">Coach page</span><br>
This page shows one coach: profile, strategy, history and editor.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

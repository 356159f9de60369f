<span class="hhl">World page</span><br>
This page shows the world: its nations and cities.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

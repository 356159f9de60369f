<span class="hhl">Sim page</span><br>
This page shows simulating days, weeks or the season.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

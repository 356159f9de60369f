<span class="hhl">Park page</span><br>
This page shows one ballpark: overview, picture, weather and locations.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

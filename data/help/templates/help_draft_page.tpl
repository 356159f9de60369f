<span class="hhl">Draft page</span><br>
This page shows the amateur draft: order, main board, log and protection.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

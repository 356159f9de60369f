<span class="hhl">Draft page</span><br>
<span class="hcl">This page shows the amateur draft: order, main board, log and protection.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

<span class="hhl">Manager history page</span><br>
<span class="hcl">This page shows your manager's career year by year.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

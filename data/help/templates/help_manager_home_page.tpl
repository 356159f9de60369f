<span class="hhl">Manager home page</span><br>
<span class="hcl">This page shows your manager's home: the messages, the options and the commissioner's tools.</span><br>
<span class="hcl">Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.</span><br>

<span class="hhl">Manager home page</span><br>
This page shows your manager's home: the messages, the options and the commissioner's tools.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">Draft negotiation page</span><br>
This page shows signing the players you drafted.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

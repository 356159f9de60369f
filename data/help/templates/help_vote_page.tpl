<span class="hhl">Vote page</span><br>
This page shows the award and all-star votes.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

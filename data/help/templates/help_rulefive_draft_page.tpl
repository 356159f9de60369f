<span class="hhl">Rulefive draft page</span><br>
This page shows the Rule 5 draft: order and board.<br>
Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.<br>

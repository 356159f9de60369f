<table class="whos_hot_whos_not">
<tr><th colspan="4" class="side_box_title">WHO'S HOT</th></tr>
[%LINES_HOT]
<tr><th colspan="4" class="side_box_title">WHO'S NOT</th></tr>
[%LINES_NOT]
</table>

<table class="side_box headlines_box" title="[%TITLE]">
<tr><th colspan="2" class="side_box_title">[%TITLE_UPPER]</th></tr>
[%NEWS]
</table>

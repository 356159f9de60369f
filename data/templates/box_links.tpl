<table class="side_box links_box" title="[%TITLE]" width="100%">
<tr><th colspan="2" class="side_box_title">[%TITLE_UPPER]</th></tr>
[%LINES_LINKS]
</table>

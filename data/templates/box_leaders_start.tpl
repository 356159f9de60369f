<table class="leader_box" title="[%TITLE]" width="100%">
<tr><th colspan="4" class="leader_box_title">[%TITLE_UPPER]</th></tr>
<tr><td rowspan="5" class="leader_box_picture"><img src="[%IMAGE]" width="50" height="60" alt="[%CATEGORY] [%VALUE1]"></td>[%LINE1]</tr>
<tr>[%LINE2]</tr>
<tr>[%LINE3]</tr>
<tr>[%LINE4]</tr>
<tr>[%LINE5]</tr>
</table>

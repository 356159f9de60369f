<table class="standings_box" title="[%TITLE]">
<tr><th colspan="5" class="standings_box_title">[%TITLE_UPPER]</th></tr>

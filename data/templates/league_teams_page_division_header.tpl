<table class="teams_division" title="[%DIVISION_TITLE]">
<tr><th colspan="3" class="teams_division_title">[%DIVISION_TITLE_UPPER]</th></tr>

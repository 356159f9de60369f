<table class="teams_division" title="[%DIVISION_TITLE]" width="100%">
<tr><th colspan="3" class="teams_division_title">[%DIVISION_TITLE_UPPER]</th></tr>

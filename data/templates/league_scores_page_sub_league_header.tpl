<table class="scores_group" title="[%SUBLEAGUE_TITLE]">
<tr><th colspan="2" class="scores_group_title">[%SUBLEAGUE_TITLE_UPPER]</th></tr>

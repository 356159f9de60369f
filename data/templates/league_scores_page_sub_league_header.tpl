<table class="scores_group" title="[%SUBLEAGUE_TITLE]" width="100%">
<tr><th colspan="2" class="scores_group_title">[%SUBLEAGUE_TITLE_UPPER]</th></tr>

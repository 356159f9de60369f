<table class="leaders_table" title="[%Title]" width="100%">
<tr><th colspan="4" class="leaders_table_title">[%TITLE_UPPER]</th></tr>

<table class="leaders_table" width="100%">
<tr><th colspan="4" class="leaders_table_title">[%Title]</th></tr>

<table class="leaders_table">
<tr><th colspan="4" class="leaders_table_title">[%Title]</th></tr>

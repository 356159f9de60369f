<table class="leaders_box" title="[%Category]" width="100%"><tr><th colspan="3">[%CATEGORY_UPPER]</th></tr>

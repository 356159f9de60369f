<table class="leaders_box" title="[%Category]"><tr><th colspan="3">[%CATEGORY_UPPER]</th></tr>

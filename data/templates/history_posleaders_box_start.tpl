<table class="leaders_box" title="[%Category]" width="100%"><caption class="leaders_box_title">[%CATEGORY_UPPER]</caption>

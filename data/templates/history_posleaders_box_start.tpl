<table class="leaders_box" title="[%Category]"><caption class="leaders_box_title">[%CATEGORY_UPPER]</caption>

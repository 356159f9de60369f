<div class="history_table_title">[%TITLE_UPPER]</div>
<table class="history_table history_posleaders" title="[%Title]" width="100%">

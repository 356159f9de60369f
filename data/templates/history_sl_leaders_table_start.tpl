<div class="history_table_title">[%Title]</div>
<table class="history_table history_sl_leaders" title="[%Title]" width="100%">

<table class="history_table history_sl_leaders" title="[%Title]">
<caption class="history_table_title">[%Title]</caption>

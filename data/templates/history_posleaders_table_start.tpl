<table class="history_table history_posleaders" title="[%Title]">
<caption class="history_table_title">[%TITLE_UPPER]</caption>

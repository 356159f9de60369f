<caption class="history_table_title" title="[%POSITION]">[%POSITION_UPPER]</caption>

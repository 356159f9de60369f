<div class="history_menu history_accomplishments_menu">[%SUB_MENU]</div>
<div class="history_table_title">ACCOMPLISHMENTS</div>
<table class="history_table history_accomplishments" width="100%">
<tr class="history_table_heads"><th class="history_name">Player</th><th class="history_name">Date</th><th class="[%ALIGN]">[%VALUE_CAPTION]</th></tr>

<table class="history_table history_sl_division" title="[%DIVISION_NAME]" width="100%">
<tr><th colspan="7" class="history_table_title"><span data-division="[%League_ID]_[%Sub_League_ID]_[%Division_ID]">[%DIVISION_NAME_UPPER]</span></th></tr>
<tr class="history_table_heads"><th>Team</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>R</th><th>RA</th></tr>

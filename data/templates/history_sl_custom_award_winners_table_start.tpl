<div class="history_table_title">AWARD WINNERS</div>
<table class="history_table history_award_winners" width="100%">
<tr class="history_table_heads"><th>Year</th><th>[%CustomPlayer]</th><th>Team</th><th></th></tr>

<div class="history_table_title">AWARD WINNERS</div>
<table class="history_table history_award_winners" width="100%">
<tr class="history_table_heads"><th>Year</th><th>[%MostValuablePlayer]</th><th>Team</th><th></th><th>[%MostValuablePitcher]</th><th>Team</th><th></th><th>[%RookieoftheYear]</th><th>Team</th><th></th></tr>

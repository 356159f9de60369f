<div class="history_table_title">AWARD WINNERS</div>
<table class="history_table history_sl_award_winners" id="award_winners" width="100%">
<tr class="history_table_heads"><th>Award</th><th>Player</th><th>Team</th><th>Statistics</th></tr>

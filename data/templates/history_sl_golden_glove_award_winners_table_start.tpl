<div class="history_table_title">DEFENSE AWARD WINNERS</div>
<table class="history_table history_award_winners" width="100%">
<tr class="history_table_heads"><th>Year</th><th>P</th><th>C</th><th>1B</th><th>2B</th><th>3B</th><th>SS</th><th>LF</th><th>CF</th><th>RF</th></tr>

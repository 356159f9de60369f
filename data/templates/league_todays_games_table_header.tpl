<table class="games_table todays_games" title="[%TITLE]" width="100%">
<tr><th colspan="5" class="games_table_title">[%TITLE_UPPER]</th></tr>

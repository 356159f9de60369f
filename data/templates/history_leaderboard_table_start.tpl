<div class="history_table_title">[%STATSTEXT]</div>
<table class="history_table history_leaderboard" width="100%">
<tr><td colspan="4" class="history_name"><a href="league_[%LEAGUE_ID]_leaderboard_[%SEASONLOWER]_[%TYPE]_[%STATS].html">[%SEASONUPPER] Leaders</a></td></tr>
<tr><th>Rank</th><th>Player</th><th>[%STATSTEXT]</th><th>Year</th></tr>

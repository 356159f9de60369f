<div class="page_header">
<a class="page_header_logo" href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="" title="[%LEAGUE_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league"><span class="colour_badge" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">[%LEAGUE_ABBR]</span> <a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME_UPPER]</a></div>
<h1 class="page_title" title="[%TITLE]">[%TITLE_UPPER]</h1>
<div class="page_header_date">[%DATE]</div>
</div>
<div class="page_header_nav"><a href="../leagues/league_[%LEAGUE_ID]_home.html">Home</a> <a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a> <a href="../leagues/league_[%LEAGUE_ID]_stats.html">Leaders</a> <a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a> <a href="../leagues/league_[%LEAGUE_ID]_teams.html">Teams</a> <a href="../leagues/league_[%LEAGUE_ID]_players.html">Players</a> <a href="../leagues/league_[%LEAGUE_ID]_news.html">News</a>[%HISTORY_LINK]</div>
</div>

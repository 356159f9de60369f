<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_history_page" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body" title="[%LEAGUE_NAME]">
<ul class="history_links">
<li><a href="../history/league_[%LEAGUE_ID]_index.html">League History Index</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_0_0_leaderboards.html">Leaderboards</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_awards.html">Awards Index</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_hall_of_fame_inductees.html">Hall Of Fame Inductees</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_accomplishments_1.html">Accomplishments</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_all_players_index.html">Player Index</a></li>
<li><a href="../history/league_[%LEAGUE_ID]_all_teams_index.html">Team Index</a></li>
<li><a href="../history/index.html">All Leagues</a></li>
</ul>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

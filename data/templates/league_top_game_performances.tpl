<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_top_game_performances_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE]</h2>
<h3 class="report_subtitle">Batters</h3>
<table class="top_game_performances">
<tr class="top_game_performances_heading"><td>#</td><td>Player</td><td>Team</td><td>Opponent</td><td>Date</td><td>AB</td><td>R</td><td>H</td><td>RBI</td><td>HR</td><td>BB</td><td>Score</td><td>Box</td></tr>
[%LINES_BATTERS]
</table>
<h3 class="report_subtitle">Pitchers</h3>
<table class="top_game_performances">
<tr class="top_game_performances_heading"><td>#</td><td>Player</td><td>Team</td><td>Opponent</td><td>Date</td><td>IP</td><td>H</td><td>R</td><td>ER</td><td>BB</td><td>K</td><td>Score</td><td>Box</td></tr>
[%LINES_PITCHERS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
<meta name="description" content="[%TITLE_UPPER] - [%LEAGUE_NAME_UPPER]">
</head>
<body>
<div class="league_waiver_wire_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title" style="border-left: 8px solid [%LEAGUE_BG_COLOR]; padding-left: 6px;">[%TITLE]</h2>
<p class="report_date" style="border-left: 8px solid [%LEAGUE_FG_COLOR]; padding-left: 6px;">[%DATE]</p>
<h3 class="player_list_title">Batters</h3>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td>Rank</td><td class="player_list_name">Player</td><td class="player_list_name">Organization</td><td>Age</td><td>Pos</td><td>Contact</td><td>Power</td><td>Eye</td><td>Speed</td><td>Defense</td><td>Days Left</td><td class="player_list_name">Claimed By</td></tr>
[%LINES_BATTERS]
</table>
<h3 class="player_list_title">Pitchers</h3>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td>Rank</td><td class="player_list_name">Player</td><td class="player_list_name">Organization</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Days Left</td><td class="player_list_name">Claimed By</td></tr>
[%LINES_PITCHERS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

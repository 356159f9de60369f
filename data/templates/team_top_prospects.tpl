<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_top_prospects_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]">[%TITLE] - [%DATE]</h2>
<div data-team="[%TEAM_ID]" data-league="[%LEAGUE_ID]">
<h3 class="player_list_title">Batters</h3>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td>Rank</td><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Pos</td><td>Contact</td><td>Power</td><td>Eye</td><td>Speed</td><td>Defense</td><td>Level</td><td>AVG</td><td>HR</td><td>RBI</td></tr>
[%LINES_BATTERS]
</table>
<h3 class="player_list_title">Pitchers</h3>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td>Rank</td><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Level</td><td>W-L</td><td>ERA</td><td>IP</td><td>HA</td><td>BB</td><td>K</td></tr>
[%LINES_PITCHERS]
</table>
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="simulation_report" id="top">
<h1 class="page_title">[%TITLE]</h1>
<table class="simulation_summary">
<tr><th></th><th>Team</th><th>League</th><th>Wins</th><th>Runs</th><th>AVG</th><th>HR</th><th>SB</th><th>Runs allowed</th><th>ERA</th><th>HR allowed</th><th>BB/9</th><th>K/9</th><th>K/BB</th><th>Def. eff.</th></tr>
<tr id="team_[%TEAM1_ID]"><td><img src="[%TEAM1_LOGO_40]" width="40" height="40" alt="[%TEAM1_ABBR]"></td><td><span class="colour_badge" style="background-color:[%TEAM1_BG_COLOR];color:[%TEAM1_FG_COLOR]" title="[%TEAM1_NAME] [%TEAM1_NICK]">[%TEAM1_NAME_NICK]</span></td><td id="league_[%LEAGUE1_ID]" title="[%LEAGUE1_NAME]">[%LEAGUE1_ABBR]</td><td>[%RECORD1]</td><td>[%RUNSSCORED1]</td><td>[%AVG1]</td><td>[%HR1]</td><td>[%SB1]</td><td>[%RUNSALLOWED1]</td><td>[%ERA1]</td><td>[%HRALLOWED1]</td><td>[%BB91]</td><td>[%K91]</td><td>[%KBB1]</td><td>[%DEFENSIVEEFFICIENCY1]</td></tr>
<tr id="team_[%TEAM2_ID]"><td><img src="[%TEAM2_LOGO_40]" width="40" height="40" alt="[%TEAM2_ABBR]"></td><td><span class="colour_badge" style="background-color:[%TEAM2_BG_COLOR];color:[%TEAM2_FG_COLOR]" title="[%TEAM2_NAME] [%TEAM2_NICK]">[%TEAM2_NAME_NICK]</span></td><td id="league_[%LEAGUE2_ID]" title="[%LEAGUE2_NAME]">[%LEAGUE2_ABBR]</td><td>[%RECORD2]</td><td>[%RUNSSCORED2]</td><td>[%AVG2]</td><td>[%HR2]</td><td>[%SB2]</td><td>[%RUNSALLOWED2]</td><td>[%ERA2]</td><td>[%HRALLOWED2]</td><td>[%BB92]</td><td>[%K92]</td><td>[%KBB2]</td><td>[%DEFENSIVEEFFICIENCY2]</td></tr>
</table>

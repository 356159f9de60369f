<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="coach_report_page" id="top">
[%PAGE_HEADER_COACH]
<div class="report_body">
<h2 class="player_report_name" id="coach_report_[%COACH_ID]">[%COACH_NAME]</h2>
<div class="player_report_subtitle">[%SUBTITLE]</div>
<div class="player_report_blocks">
<table class="player_report_table coach_report_team">
<tr><th colspan="3" class="player_report_title">TEAM</th></tr>
<tr><td rowspan="3"><img src="[%TEAM_LOGO_50]" width="50" height="50" alt=""></td><td class="rating_name">Team</td><td><span id="team_[%TEAM_ID]" title="[%TEAMNAME]">[%TEAM_NAME]</span></td></tr>
<tr class="g"><td class="rating_name">Nickname</td><td>[%TEAMNICK]</td></tr>
<tr><td class="rating_name">League</td><td><span class="league_[%LEAGUE_ID]">[%LEAGUENAME]</span></td></tr>
</table>
<table class="player_report_table player_report_personal">
<tr><th colspan="3" class="player_report_title">PERSONAL</th></tr>
<tr><td rowspan="5"><img src="[%COACHPHOTO]" width="90" height="90" alt=""></td><td class="rating_name">First Name</td><td>[%FirstName]</td></tr>
<tr class="g"><td class="rating_name">Last Name</td><td>[%LastName]</td></tr>
<tr><td class="rating_name">Nickname</td><td>[%Nickname]</td></tr>
<tr class="g"><td class="rating_name">Age / Born</td><td>[%Age], [%DOB]</td></tr>
<tr><td class="rating_name">Birthplace</td><td>[%BornIn]</td></tr>
<tr class="g"><td></td><td class="rating_name">Nationality</td><td>[%Nationality]</td></tr>
<tr><td></td><td class="rating_name">Height / Weight</td><td>[%Height] / [%Weight]</td></tr>
<tr class="g"><td></td><td class="rating_name">Occupation</td><td>[%NormalOccupation]</td></tr>
<tr><td></td><td class="rating_name">Salary</td><td>[%Salary], [%DurationLeft] left</td></tr>
</table>
<table class="player_report_table coach_report_ratings">
<tr><th colspan="4" class="player_report_title">RATINGS</th></tr>
<tr><td class="rating_name">Handle Rookies</td><td>[%HandleRookies]</td><td class="rating_name">Scout Major League</td><td>[%ScoutMajor]</td></tr>
<tr class="g"><td class="rating_name">Handle Veterans</td><td>[%HandleVeterans]</td><td class="rating_name">Scout Minor League</td><td>[%ScoutMinor]</td></tr>
<tr><td class="rating_name">Handle Players</td><td>[%HandlePlayers]</td><td class="rating_name">Scout International</td><td>[%ScoutInternational]</td></tr>
<tr class="g"><td class="rating_name">Teach Hitting</td><td>[%TeachHitting]</td><td class="rating_name">Scout Amateur</td><td>[%ScoutAmateur]</td></tr>
<tr><td class="rating_name">Teach Pitching</td><td>[%TeachPitching]</td><td class="rating_name">Scouting Preference</td><td>[%ScoutPreference]</td></tr>
<tr class="g"><td class="rating_name">Teach Fielding</td><td>[%TeachFielding]</td><td class="rating_name">Heal Arms</td><td>[%HealArms]</td></tr>
<tr><td class="rating_name">Heal Legs</td><td>[%HealLegs]</td><td class="rating_name">Heal Back</td><td>[%HealBack]</td></tr>
<tr class="g"><td class="rating_name">Heal Other</td><td>[%HealOther]</td><td class="rating_name">Fatigue Recovery</td><td>[%FatigueRecovery]</td></tr>
</table>
<table class="player_report_table coach_report_history">
<tr><th colspan="10" class="player_report_title">MANAGING HISTORY</th></tr>
<tr><th>Year</th><th>League</th><th>Team</th><th>Job</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Finish</th><th>Postseason</th></tr>
[%ManagingHistory]
</table>
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

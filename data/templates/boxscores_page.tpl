<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="boxscore_page" id="top">
<div class="page_header">
<a class="page_header_logo" href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="" title="[%LEAGUE_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league"><span class="colour_badge" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">[%LEAGUE_ABBR]</span> <a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME_UPPER]</a></div>
<h1 class="page_title" title="[%HEADERTITLE]">[%HEADERTITLE_UPPER]</h1>
<div class="page_header_date" id="game_[%GAME_ID]" title="[%SUBTITLE]">[%SUBTITLE_UPPER]</div>
</div>
</div>
<div class="report_body">
<div class="boxscore_teams"><span title="[%VISITOR_NAME]">[%VISITOR_NAME_UPPER]</span> at <span title="[%HOME_NAME]">[%HOME_NAME_UPPER]</span> <a class="boxscore_log_link" href="../game_logs/log_[%GAME_ID].html">Play-by-Play</a></div>
[%Scoreboard]
<!--RECAP_START-->[%RECAP]<!--RECAP_END-->
<div class="boxscore_side">
[%Linescores_Batting_Visiting_Team]
<div class="boxscore_notes">[%Summary_Batting_Visiting_Team]</div>
[%Linescores_Pitching_Visiting_Team]
<div class="boxscore_notes">[%Summary_Pitching_Visiting_Team]</div>
</div>
<div class="boxscore_side">
[%Linescores_Batting_Home_Team]
<div class="boxscore_notes">[%Summary_Batting_Home_Team]</div>
[%Linescores_Pitching_Home_Team]
<div class="boxscore_notes">[%Summary_Pitching_Home_Team]</div>
</div>
<div class="boxscore_notes">[%Game_Notes]</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_home_page" id="top" title="[%LONG_TITLE]">
[%PAGE_HEADER_TEAM]
<div class="report_body home_columns" style="border-top:4px solid [%TEAM_BG_COLOR]">
<div class="home_main">
<h2 class="team_home_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]" title="[%LONG_TITLE_UPPER]">[%TITLE_UPPER] - [%DATE]</h2>
[%LEADERBOX_FRAME]
[%WHOS_HOT_WHOS_NOT]
[%INJURIES]
[%CATCHERS]
[%INFIELDERS]
[%OUTFIELDERS]
[%UPCOMING_GAMES]
<div class="team_lineups">
[%LINEUP1]
[%LINEUP2]
</div>
[%PITCHING_STAFF]
</div>
<div class="home_side">
[%BOX_1]
[%BOX_2]
[%BOX_3]
[%BOX_4]
[%BOX_5]
[%BOX_6]
[%BOX_7]
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

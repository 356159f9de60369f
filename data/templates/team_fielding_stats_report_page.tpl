<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_fielding_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]">[%TITLE] - [%DATE]</h2>
[%Fielding_Pitcher]
[%Fielding_Catcher]
[%Fielding_First_Base]
[%Fielding_Second_Base]
[%Fielding_Third_Base]
[%Fielding_Shortstop]
[%Fielding_Leftfield]
[%Fielding_Centerfield]
[%Fielding_Rightfield]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

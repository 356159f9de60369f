<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="news_page news_team news_archive" id="top">
[%PAGE_HEADER_HISTORY]
<div class="report_body">
<h2 class="news_title" title="[%TITLE]"><a class="colour_badge" href="../teams/team_[%TEAM_ID].html" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">&#160;</a> [%TITLE_UPPER]</h2>
<div class="news_menu">[%MENU]</div>
[%NEWS]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="news_page news_league news_archive" id="top">
[%PAGE_HEADER_HISTORY]
<div class="report_body">
<h2 class="news_title" title="[%TITLE]"><span class="colour_badge" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">&#160;</span> [%LEAGUE_NAME] - [%TITLE_UPPER]</h2>
[%NEWS]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

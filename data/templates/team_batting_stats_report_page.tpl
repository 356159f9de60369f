<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
<script type="text/javascript" src="../scripts/page_menus.js"></script>
</head>
<body>
<div class="team_stats_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]">[%TITLE_UPPER] - [%DATE]</h2>
[%STATS_TABLE]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

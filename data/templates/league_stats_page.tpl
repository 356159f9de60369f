<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_stats_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE_UPPER]</h2>
[%SUB_LEAGUE_0]
[%SUB_LEAGUE_1]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

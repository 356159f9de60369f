<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
<meta name="description" content="[%TITLE_UPPER]">
</head>
<body>
<div class="league_draft_pool_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]" data-league="[%LEAGUE_ID]">
<h2 class="report_title">[%TITLE]</h2>
<p class="draft_pool_menu">[%SUBMENU]</p>
[%CONTENT]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

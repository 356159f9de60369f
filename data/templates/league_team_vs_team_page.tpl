<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_team_vs_team_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE]</h2>
<table class="team_vs_team">
[%LINES]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

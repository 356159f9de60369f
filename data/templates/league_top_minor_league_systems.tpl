<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_top_systems_page" id="top">
[%PAGE_HEADER_LEAGUE]
[%PAGE_HEADER_WIDE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title" style="border-left: 8px solid [%LEAGUE_BG_COLOR]; padding-left: 6px;">[%TITLE]</h2>
<p class="report_date" style="border-left: 8px solid [%LEAGUE_FG_COLOR]; padding-left: 6px;">[%DATE]</p>
<table class="top_systems" width="100%">
<tr class="top_systems_heading"><td>Rank</td><td class="top_systems_name">Organization</td><td>Points</td><td class="top_systems_name">Top 5 Prospects</td></tr>
[%SYSTEMS]
</table>
[%STANDINGS]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

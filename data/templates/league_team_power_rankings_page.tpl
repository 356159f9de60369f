<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_power_rankings_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE]</h2>
<table class="power_rankings" width="100%">
<tr class="power_rankings_heading"><td>Rank (Last Week)</td><td class="power_rankings_name">Team</td><td>Points</td><td>Tendency</td><td>Record</td><td>PCT</td><td>AVG</td><td>ERA</td><td>Pyt.Rec</td><td>Diff</td></tr>
[%LINES]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_personnel_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]">[%TITLE] - [%DATE]</h2>
<table class="team_stats_table" width="100%">
<tr class="team_stats_heading"><td class="team_stats_name">Name</td><td class="team_stats_name">Occupation</td><td>Age</td><td>Experience</td><td>Salary</td><td>Years Left</td></tr>
[%CONTENT]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

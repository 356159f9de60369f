<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_player_salary_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]">[%TITLE] - [%DATE]</h2>
<table class="team_stats_table" data-team="[%TEAM_ID]" width="100%">
<tr class="team_stats_heading"><td class="team_stats_name">Player</td><td>[%Year0]</td><td>[%Year1]</td><td>[%Year2]</td><td>[%Year3]</td><td>[%Year4]</td><td>[%Year5]</td><td>[%Year6]</td><td>[%Year7]</td><td>[%Year8]</td><td>[%Year9]</td></tr>
[%CONTENT]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

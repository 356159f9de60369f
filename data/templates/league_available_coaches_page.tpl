<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_available_coaches_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE]</h2>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Coach</td><td class="player_list_name">Job</td><td>Age</td><td>Experience</td></tr>
[%LINES]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

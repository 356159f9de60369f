<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="coach_report_page" id="top">
[%PAGE_HEADER_COACH]
<div class="report_body">
<h2 class="player_report_name" id="human_manager_report_[%COACH_ID]">[%COACH_NAME]</h2>
<div class="player_report_subtitle">[%SUBTITLE]</div>
<div class="player_report_blocks">
<table class="player_report_table player_report_personal">
<tr><th colspan="2" class="player_report_title">PERSONAL</th></tr>
<tr><td class="rating_name">First Name</td><td>[%FirstName]</td></tr>
<tr class="g"><td class="rating_name">Last Name</td><td>[%LastName]</td></tr>
<tr><td class="rating_name">Nickname</td><td>[%Nickname]</td></tr>
<tr class="g"><td class="rating_name">Age / Born</td><td>[%Age], [%DOB]</td></tr>
<tr><td class="rating_name">Nationality</td><td>[%Nationality]</td></tr>
</table>
<table class="player_report_table coach_report_history">
<tr><th colspan="10" class="player_report_title">MANAGING HISTORY</th></tr>
<tr><th>Year</th><th>League</th><th>Team</th><th>Job</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Finish</th><th>Postseason</th></tr>
[%ManagingHistory]
</table>
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

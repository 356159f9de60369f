<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE] - [%DATE]</title>
</head>
<body>
<div class="game_log_page" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body">
<div class="game_log_heading"><span class="colour_badge" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]" title="[%LEAGUE_NAME]">[%LEAGUE_NAME_UPPER]</span> <a href="../teams/team_[%TEAM_ID1].html" title="[%TEAM_NAME1]">[%TEAM_NAME1_UPPER]</a> vs <a href="../teams/team_[%TEAM_ID2].html" title="[%TEAM_NAME2]">[%TEAM_NAME2_UPPER]</a></div>
<div class="game_log_date" title="[%DATE]">[%DATE_UPPER]</div>
<table class="game_log" title="[%TITLE_UPPER]" width="100%">

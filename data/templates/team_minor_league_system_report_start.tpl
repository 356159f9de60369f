<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="team_minor_league_system_page" id="top">
[%PAGE_HEADER_TEAM]
<div class="report_body" style="border-top:4px solid [%TEAM_BG_COLOR]" data-team="[%TEAM_ID]" data-league="[%LEAGUE_ID]">
<h2 class="report_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR]" title="[%TITLE_UPPER]: [%TEAM_NAME_UPPER]">[%TEAM_NAME] - [%TITLE] - [%DATE]</h2>

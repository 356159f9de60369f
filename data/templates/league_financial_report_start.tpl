<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_financial_report_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE]</h2>
<table class="team_vs_team">
<tr class="team_vs_team_row"><td>[%BOX1]</td><td>[%BOX2]</td><td>[%BOX3]</td></tr>
<tr class="team_vs_team_row"><td>[%BOX4]</td><td>[%BOX5]</td><td>[%BOX6]</td></tr>
</table>
[%PLAYERS]

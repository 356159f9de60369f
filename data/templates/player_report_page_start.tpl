<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="player_report_page" id="top" title="[%LONG_TITLE]">
[%PAGE_HEADER_PLAYER]
<div class="report_body">
<h2 class="player_report_name" id="player_report_[%PLAYER_ID]" title="[%PLAYER_NAME]">[%FULL_NAME_UPPER]</h2>
<div class="player_report_subtitle" title="[%LONG_TITLE_UPPER]">[%SUBTITLE]</div>
<div class="player_report_blocks">
[%PLAYER_DATA1]
[%PLAYER_DATA4]
[%PLAYER_DATA2]
[%PLAYER_DATA3]
[%PERSONALITYRATINGS]
[%GAMELOGLAST10GAMES]
</div>

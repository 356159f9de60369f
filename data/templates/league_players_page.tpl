<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_players_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body">
<div class="letter_menu">[%LETTERS]</div>
[%CONTENT]
<div class="letter_menu">[%LETTERS2]</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

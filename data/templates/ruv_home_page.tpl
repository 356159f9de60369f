<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="ruv_home_page" id="top">
[%PAGE_HEADER_RUV]
<div class="report_body">
<table class="ruv_leagues" width="100%">
[%LEAGUES_LIST]
</table>
</div>
</div>
</body>
</html>

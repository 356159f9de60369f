<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] [%TITLE]</title>
</head>
<body>
<div class="league_home_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body home_columns" title="[%LEAGUE_NAME]" data-league="[%LEAGUE_ID]">
<div class="home_main">
<h2 class="home_news_title">[%BREAKING_NEWS_TITLE]</h2>
[%BREAKING_NEWS]
<div class="home_leaders">
<div class="home_leader">[%LEADER1]</div>
<div class="home_leader">[%LEADER2]</div>
<div class="home_leader">[%LEADER3]</div>
<div class="home_leader">[%LEADER4]</div>
<div class="home_leader">[%LEADER5]</div>
<div class="home_leader">[%LEADER6]</div>
</div>
[%YESTERDAYS_GAMES]
[%TODAYS_GAMES]
</div>
<div class="home_side">
[%BOX_1]
[%BOX_2]
[%BOX_3]
[%BOX_4]
[%BOX_5]
[%BOX_6]
[%BOX_7]
[%BOX_8]
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

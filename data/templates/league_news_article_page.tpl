<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="league_news_article_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body news_article_page" title="[%LEAGUE_NAME]" data-league="[%LEAGUE_ID]">
<div class="news_article">
<a class="news_article_picture" href="[%URL]"><img src="[%IMAGE]" width="90" height="90" alt="" title="[%TAGTITLE]"></a>
<div class="news_article_text">
<div class="news_article_date">[%DATE]</div>
<h2 class="news_article_title">[%TITLE]</h2>
<div class="news_article_body">[%ARTICLE]</div>
[%POST_LINKS]
</div>
</div>
[%ARTICLE_LINKS]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

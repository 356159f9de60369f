<div class="news_article">
<a class="news_article_picture" href="[%URL]"><img src="[%IMAGE]" width="90" height="90" alt="" title="[%TAGTITLE]"></a>
<div class="news_article_text">
<div class="news_article_date">[%DATE]</div>
<h3 class="news_article_title">[%TITLE]</h3>
<div class="news_article_body">[%ARTICLE]</div>
</div>
</div>

<h3 class="news_day">[%DATE]</h3>
<table class="news_table" width="100%">

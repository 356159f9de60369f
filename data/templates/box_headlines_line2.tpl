<tr><td class="headline_date">[%DATE]</td><td class="headline_title"><a href="../leagues/league_[%LEAGUE_ID]_news_[%NEWS_ID].html">[%TITLE]</a></td></tr>

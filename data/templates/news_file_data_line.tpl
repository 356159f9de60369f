<tr class="news_line[%LINE]"><td>[%NEWS_TEXT]</td></tr>

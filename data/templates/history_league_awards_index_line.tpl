<p class="history_index_link"><a href="[%LINK]">[%TEXT]</a></p>

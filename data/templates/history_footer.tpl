<p class="page_footer"><a href="../index.html">Home</a> | <a href="index.html">History</a> | <a href="#top">Top of page</a></p>

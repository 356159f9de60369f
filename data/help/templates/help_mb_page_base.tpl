<span class="hhl">Page message</span><br>
This message comes from the page you are on: it reports a step the page could not take, such as a record it could not find or a page it could not open again.<br>
Press OK to close it. The page stays as it was; open it again from its menu or link if something is missing. The <a href="help_index.html">index</a> lists every page.<br>

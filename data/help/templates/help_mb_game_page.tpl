<span class="hhl">Message box</span><br>
A message box tells you what the page just did or why it could not do it, or asks before it goes on.<br>
Read its text, then press OK (or Enter) to close it and return to the page; a question's Cancel (or Escape) closes it and changes nothing.<br>
The page's own help explains what led to the message: close this help and press F1 on the page. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">News dialog</span><br>
This dialog shows a news item.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Load template dialog</span><br>
This dialog starts a game from a template.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

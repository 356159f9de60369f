<span class="hhl">Load quickstart dialog</span><br>
This dialog starts a game from a quick-start file.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

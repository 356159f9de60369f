<span class="hhl">Save quickstart dialog</span><br>
This dialog saves the game as a quick-start file.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Load game dialog</span><br>
This dialog opens a saved game.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

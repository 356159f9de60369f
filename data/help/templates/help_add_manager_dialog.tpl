<span class="hhl">Add manager dialog</span><br>
This dialog adds a human manager to the game.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

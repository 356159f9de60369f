<span class="hhl">Credits dialog</span><br>
This dialog shows who made the game.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

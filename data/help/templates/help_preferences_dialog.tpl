<span class="hhl">Preferences dialog</span><br>
This dialog sets the program's preferences.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

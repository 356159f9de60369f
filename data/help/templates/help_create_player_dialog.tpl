<span class="hhl">Create player dialog</span><br>
This dialog creates a new player.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

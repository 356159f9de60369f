<span class="hhl">Edit profile dialog</span><br>
This dialog edits a profile text.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

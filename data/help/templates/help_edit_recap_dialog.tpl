<span class="hhl">Edit recap dialog</span><br>
This dialog edits a game's recap.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

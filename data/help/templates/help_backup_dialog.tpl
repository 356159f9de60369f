<span class="hhl">Backup dialog</span><br>
This dialog backs up a saved game.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Restore dialog</span><br>
This dialog restores a saved game from a backup.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

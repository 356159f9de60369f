<span class="hhl">Bb cards dialog</span><br>
This dialog makes baseball cards.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

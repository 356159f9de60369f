<span class="hhl">Import historical dialog</span><br>
This dialog imports a historical league.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

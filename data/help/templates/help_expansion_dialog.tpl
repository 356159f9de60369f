<span class="hhl">Expansion dialog</span><br>
This dialog adds expansion teams to a league.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

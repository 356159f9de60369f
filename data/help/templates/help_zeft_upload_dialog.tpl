<span class="hhl">Zeft upload dialog</span><br>
This dialog uploads your team's files to an online league.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

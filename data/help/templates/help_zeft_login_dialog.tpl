<span class="hhl">Zeft login dialog</span><br>
This dialog logs in to the online league server.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

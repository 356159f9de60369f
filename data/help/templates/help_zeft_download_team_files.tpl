<span class="hhl">Zeft download team files</span><br>
This dialog fetches team files of an online league.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

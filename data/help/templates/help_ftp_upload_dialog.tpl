<span class="hhl">Ftp upload dialog</span><br>
This dialog uploads the report pages to your web space.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Ftp info dialog</span><br>
This dialog holds your web space's FTP settings.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Ftp info dialog</span><br>
<span class="hcl">This dialog holds your web space's FTP settings.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

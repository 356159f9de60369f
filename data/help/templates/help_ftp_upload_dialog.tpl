<span class="hhl">Ftp upload dialog</span><br>
<span class="hcl">This dialog uploads the report pages to your web space.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

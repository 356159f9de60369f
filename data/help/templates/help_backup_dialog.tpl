<span class="hhl">Backup dialog</span><br>
<span class="hcl">This dialog backs up a saved game.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

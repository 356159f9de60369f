<span class="hhl">Import historical dialog</span><br>
<span class="hcl">This dialog imports a historical league.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

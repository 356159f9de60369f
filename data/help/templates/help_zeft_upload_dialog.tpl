<span class="hhl">Zeft upload dialog</span><br>
<span class="hcl">This dialog uploads your team's files to an online league.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

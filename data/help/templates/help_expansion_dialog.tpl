<span class="hhl">Expansion dialog</span><br>
<span class="hcl">This dialog adds expansion teams to a league.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

<span class="hhl">Load template dialog</span><br>
<span class="hcl">This dialog starts a game from a template.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

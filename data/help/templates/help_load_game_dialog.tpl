<span class="hhl">Load game dialog</span><br>
<span class="hcl">This dialog opens a saved game.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

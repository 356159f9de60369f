<span class="hhl">Add manager dialog</span><br>
<span class="hcl">This dialog adds a human manager to the game.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

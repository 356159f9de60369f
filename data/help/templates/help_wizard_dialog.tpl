<span class="hhl">Wizard dialog</span><br>
<span class="hcl">This dialog sets up a new game step by step.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

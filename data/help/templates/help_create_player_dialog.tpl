<span class="hhl">Create player dialog</span><br>
<span class="hcl">This dialog creates a new player.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

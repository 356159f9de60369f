<span class="hhl">Preferences dialog</span><br>
<span class="hcl">This dialog sets the program's preferences.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

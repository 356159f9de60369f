<span class="hhl">League color dialog</span><br>
<span class="hcl">This dialog sets a league's colours.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

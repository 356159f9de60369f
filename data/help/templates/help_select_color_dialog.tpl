<span class="hhl">Select color dialog</span><br>
<span class="hcl">This dialog chooses a colour.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

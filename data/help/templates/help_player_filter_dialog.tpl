<span class="hhl">Player filter dialog</span><br>
<span class="hcl">This dialog chooses which players a list shows.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

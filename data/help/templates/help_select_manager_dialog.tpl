<span class="hhl">Select manager dialog</span><br>
<span class="hcl">This dialog chooses the manager you play as.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

<span class="hhl">Coach contract dialog</span><br>
<span class="hcl">This dialog offers a coach a contract.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

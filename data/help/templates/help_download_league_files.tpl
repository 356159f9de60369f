<span class="hhl">Download league files</span><br>
<span class="hcl">This dialog fetches an online league's files.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

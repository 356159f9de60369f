<span class="hhl">Zeft download team files</span><br>
<span class="hcl">This dialog fetches team files of an online league.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

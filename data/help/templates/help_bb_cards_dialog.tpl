<span class="hhl">Bb cards dialog</span><br>
<span class="hcl">This dialog makes baseball cards.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

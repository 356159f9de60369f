<span class="hhl">News dialog</span><br>
<span class="hcl">This dialog shows a news item.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

<span class="hhl">Credits dialog</span><br>
<span class="hcl">This dialog shows who made the game.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

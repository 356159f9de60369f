<span class="hhl">Zeft login dialog</span><br>
<span class="hcl">This dialog logs in to the online league server.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

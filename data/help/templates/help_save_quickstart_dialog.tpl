<span class="hhl">Save quickstart dialog</span><br>
<span class="hcl">This dialog saves the game as a quick-start file.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

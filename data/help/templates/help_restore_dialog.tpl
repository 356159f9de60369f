<span class="hhl">Restore dialog</span><br>
<span class="hcl">This dialog restores a saved game from a backup.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

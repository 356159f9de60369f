<span class="hhl">Edit recap dialog</span><br>
<span class="hcl">This dialog edits a game's recap.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

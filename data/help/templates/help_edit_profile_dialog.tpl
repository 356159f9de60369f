<span class="hhl">Edit profile dialog</span><br>
<span class="hcl">This dialog edits a profile text.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

<span class="hhl">Select file dialog</span><br>
<span class="hcl">This dialog chooses a file.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

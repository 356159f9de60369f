<span class="hhl">Widget dialog</span><br>
<span class="hcl">This dialog chooses the widgets of a screen.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

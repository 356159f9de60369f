<span class="hhl">Storylines list dialog</span><br>
<span class="hcl">This dialog lists the storylines and switches them on or off.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

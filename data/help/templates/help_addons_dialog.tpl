<span class="hhl">Addons dialog</span><br>
<span class="hcl">This dialog installs and removes add-ons.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

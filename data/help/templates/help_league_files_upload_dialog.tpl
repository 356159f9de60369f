<span class="hhl">League files upload dialog</span><br>
<span class="hcl">This dialog packs and uploads an online league's files.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

<span class="hhl">League files upload dialog</span><br>
This dialog packs and uploads an online league's files.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

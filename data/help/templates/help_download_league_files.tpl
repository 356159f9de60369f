<span class="hhl">Download league files</span><br>
This dialog fetches an online league's files.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Coach filter dialog</span><br>
This dialog chooses which coaches a list shows.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

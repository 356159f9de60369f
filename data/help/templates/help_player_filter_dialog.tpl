<span class="hhl">Player filter dialog</span><br>
This dialog chooses which players a list shows.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

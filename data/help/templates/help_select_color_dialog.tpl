<span class="hhl">Select color dialog</span><br>
This dialog chooses a colour.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Widget dialog</span><br>
This dialog chooses the widgets of a screen.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Storylines list dialog</span><br>
This dialog lists the storylines and switches them on or off.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

<span class="hhl">Select date dialog</span><br>
This dialog chooses a date.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

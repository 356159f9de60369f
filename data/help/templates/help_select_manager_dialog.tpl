<span class="hhl">Select manager dialog</span><br>
This dialog chooses the manager you play as.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

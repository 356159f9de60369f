<span class="hhl">Coach contract dialog</span><br>
This dialog offers a coach a contract.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

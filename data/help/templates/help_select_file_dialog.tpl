<span class="hhl">Select file dialog</span><br>
This dialog chooses a file.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

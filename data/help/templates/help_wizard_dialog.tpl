<span class="hhl">Wizard dialog</span><br>
This dialog sets up a new game step by step.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

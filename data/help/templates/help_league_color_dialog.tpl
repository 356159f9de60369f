<span class="hhl">League color dialog</span><br>
This dialog sets a league's colours.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

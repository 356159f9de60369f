<span class="hhl">Team color dialog</span><br>
This dialog sets a team's colours.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

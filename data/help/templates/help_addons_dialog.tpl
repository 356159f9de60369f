<span class="hhl">Addons dialog</span><br>
This dialog installs and removes add-ons.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

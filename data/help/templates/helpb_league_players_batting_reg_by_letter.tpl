<span class="hhl">League players batting reg by letter</span><br>
The batting register, one page per letter of the last names.<br>
Links on the page open the pages they name; Back returns.<br>

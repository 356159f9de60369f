<span class="hhl">League players pitching reg by letter</span><br>
The pitching register, one page per letter of the last names.<br>
Links on the page open the pages they name; Back returns.<br>

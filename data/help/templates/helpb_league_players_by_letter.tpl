<span class="hhl">League players by letter</span><br>
Every player of the league, one page per letter of the last names.<br>
Links on the page open the pages they name; Back returns.<br>

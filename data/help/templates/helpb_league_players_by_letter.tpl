<span class="hhl">League players by letter</span><br>
<span class="hcl">Every player of the league, one page per letter of the last names.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

<span class="hhl">League players pitching reg by letter</span><br>
<span class="hcl">The pitching register, one page per letter of the last names.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

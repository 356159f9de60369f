<span class="hhl">History index</span><br>
<span class="hcl">The league history's index: every season's champions and leaders.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

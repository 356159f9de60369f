<span class="hhl">League home</span><br>
<span class="hcl">A league's report home: standings, leaders and the latest news.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

<span class="hhl">League home</span><br>
A league's report home: standings, leaders and the latest news.<br>
Links on the page open the pages they name; Back returns.<br>

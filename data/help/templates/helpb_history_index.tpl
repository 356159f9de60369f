<span class="hhl">History index</span><br>
The league history's index: every season's champions and leaders.<br>
Links on the page open the pages they name; Back returns.<br>

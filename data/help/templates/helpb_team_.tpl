<span class="hhl">Team</span><br>
A team's report page: roster, statistics and schedule.<br>
Links on the page open the pages they name; Back returns.<br>

<span class="hhl">Team</span><br>
<span class="hcl">A team's report page: roster, statistics and schedule.</span><br>
<span class="hcl">Links on the page open the pages they name; Back returns.</span><br>

<span class="hhl">Team page: Roster</span><br>
<span class="hcl">The roster tab lists the team's players, active roster first, then the reserve and the injured.</span><br>
<span class="hcl">Drag a player onto another section to move him; right-click a name for his actions.</span><br>
<span class="hcl">See the <a href="help_index.html">index</a> for the other pages.</span><br>

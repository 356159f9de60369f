<span class="hhl">Team page: Roster</span><br>
The roster tab lists the team's players, active roster first, then the reserve and the injured.<br>
Drag a player onto another section to move him; right-click a name for his actions.<br>
See the <a href="help_index.html">index</a> for the other pages.<br>

<p class="free_agents_menu">View: <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batters</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitchers</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></p>
<p class="free_agents_note">[%MinorLeagueFAInfo]</p>
<table class="player_list" title="[%TITLE]" data-title="[%TITLE_UPPER]">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>Stuff vsL</td><td>Control vsL</td><td>Movement vsL</td><td>Stuff vsR</td><td>Control vsR</td><td>Movement vsR</td><td>Velocity</td><td>Stamina</td></tr>

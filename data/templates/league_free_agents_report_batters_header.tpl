<p class="free_agents_menu">View: <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batters</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitchers</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></p>
<p class="free_agents_note">[%MinorLeagueFAInfo]</p>
<table class="player_list" title="[%TITLE]" data-title="[%TITLE_UPPER]">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Pos</td><td>Contact</td><td>Gap</td><td>Power</td><td>Eye</td><td>Ks</td><td>Contact vsL</td><td>Power vsL</td><td>Eye vsL</td><td>Contact vsR</td><td>Power vsR</td><td>Eye vsR</td><td>Speed</td><td>Stealing</td></tr>

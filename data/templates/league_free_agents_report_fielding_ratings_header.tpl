<p class="free_agents_menu">View: <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batters</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitchers</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></p>
<p class="free_agents_note">[%MinorLeagueFAInfo]</p>
<table class="player_list" title="[%TITLE]" data-title="[%TITLE_UPPER]" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Pos</td><td>C Ability</td><td>C Arm</td><td>INF Range</td><td>INF Arm</td><td>INF Error</td><td>Turn DP</td><td>OF Range</td><td>OF Arm</td><td>OF Error</td></tr>

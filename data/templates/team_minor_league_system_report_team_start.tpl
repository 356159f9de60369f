<div class="minor_league_affiliate">
<h3 class="player_list_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR];border-bottom:1px solid [%TEAM_BG_COLOR]" title="[%TEAM_NAME_UPPER]" data-team="[%TEAM_ID]" data-league="[%LEAGUE_ID]"><img src="[%TEAM_LOGO_40]" alt="" width="40" height="40"> <a href="team_[%TEAM_ID].html">[%TEAM_NAME]</a> ([%LEVEL], [%LEAGUE]): [%RECORD]</h3>
<h4 class="player_list_title">Batters</h4>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Pos</td><td>Contact</td><td>Power</td><td>Eye</td><td>Speed</td><td>Defense</td><td>AVG</td><td>HR</td><td>RBI</td><td class="player_list_name">Suggestion</td></tr>
[%LINES_BATTERS]
</table>

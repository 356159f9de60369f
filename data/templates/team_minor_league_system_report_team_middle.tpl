<h4 class="player_list_title team_title" title="[%TEAM_NAME_UPPER] ([%LEVEL], [%LEAGUE]): [%RECORD]" data-team="[%TEAM_ID]" data-league="[%LEAGUE_ID]" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR];border-bottom:1px solid [%TEAM_BG_COLOR]"><img src="[%TEAM_LOGO_25]" alt="" width="20" height="20"> [%TEAM_NAME] Pitchers</h4>
<table class="player_list" width="100%">
<tr class="player_list_heading"><td class="player_list_name">Player</td><td class="player_list_name">Team</td><td>Age</td><td>Role</td><td>Stuff</td><td>Control</td><td>Movement</td><td>W-L</td><td>ERA</td><td>IP</td><td>HA</td><td>BB</td><td>K</td><td class="player_list_name">Suggestion</td></tr>
[%LINES_PITCHERS]
</table>

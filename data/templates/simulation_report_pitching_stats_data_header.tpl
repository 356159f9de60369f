<h2 class="simulation_section" id="pitching_[%TEAM_ID]" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]" title="[%TEAM_NAME] [%TEAM_NICK] ([%TEAM_ABBR])"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt="" title="[%TEAM_NAME_NICK]"> [%TEAM_NAME_NICK_UPPER] PITCHING</h2>
<table class="simulation_table">
<tr><th>Player</th><th>Pos</th><th>W</th><th>L</th><th>S</th><th>ERA</th><th>G</th><th>GS</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HR</th><th>BB</th><th>K</th><th>WHIP</th><th>AVG</th><th>BABIP</th></tr>

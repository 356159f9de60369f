<h2 class="simulation_section" id="batting_[%TEAM_ID]" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]" title="[%TEAM_NAME] [%TEAM_NICK] ([%TEAM_ABBR])"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt="" title="[%TEAM_NAME_NICK]"> [%TEAM_NAME_NICK_UPPER] BATTING</h2>
<table class="simulation_table">
<tr><th>Player</th><th>Pos</th><th>G</th><th>AB</th><th>R</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>TB</th><th>BB</th><th>K</th><th>SB</th><th>CS</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>

<div class="page_header">
<a class="page_header_logo" href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_50]" width="50" height="50" alt="" title="[%TEAM_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_25]" width="25" height="25" alt="" title="[%LEAGUE_NAME]"> [%LEAGUE_NAME_UPPER]</a> ([%LEAGUE_ABBR])</div>
<h1 class="page_title"><span class="colour_badge" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">&#160;&#160;&#160;</span> [%TEAM_NAME_UPPER]</h1>
[%TITLE_SECTION]
<div class="page_header_date">[%DATE]</div>
</div>
</div>

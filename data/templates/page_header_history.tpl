<div class="page_header" style="background-color:[%BG_COLOR];color:[%FG_COLOR]">
<a class="page_header_logo" href="../leagues/league_[%LEAGUE_ID]_home.html" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="" title="[%LEAGUE_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league">[%LEAGUE_NAME] ([%LEAGUE_ABBR])</div>
<h1 class="page_title" title="[%TITLE]">[%TITLE_UPPER]</h1>
<h2 class="page_subtitle" title="[%SUBTITLE]">[%SUBTITLE_UPPER]</h2>
<div class="page_header_date">[%DATE]</div>
</div>
<a class="page_header_logo" href="[%SECOND_URL_PREFIX][%SECOND_ID][%SECOND_URL_SUFFIX]" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><img src="[%SECOND_LOGO_50]" width="50" height="50" alt="" title="[%SECOND_LOGO_TITLE]"></a>
</div>

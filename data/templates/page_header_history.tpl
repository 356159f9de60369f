<div class="page_header" style="border-bottom:6px solid [%BG_COLOR];border-top:6px solid [%FG_COLOR]">
<a class="page_header_logo" href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="" title="[%LEAGUE_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league"><span class="colour_badge" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">[%LEAGUE_ABBR]</span> [%LEAGUE_NAME]</div>
<h1 class="page_title" title="[%TITLE]">[%TITLE_UPPER]</h1>
<h2 class="page_subtitle" title="[%SUBTITLE]">[%SUBTITLE_UPPER]</h2>
<div class="page_header_date">[%DATE]</div>
</div>
<a class="page_header_logo colour_frame" href="[%SECOND_URL_PREFIX][%SECOND_ID][%SECOND_URL_SUFFIX]" style="border:3px solid [%TEAM_BG_COLOR];outline:1px solid [%TEAM_FG_COLOR]"><img src="[%SECOND_LOGO_50]" width="50" height="50" alt="" title="[%SECOND_LOGO_TITLE]"></a>
</div>

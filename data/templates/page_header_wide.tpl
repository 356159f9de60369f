<div class="page_header page_header_wide">
<a class="page_header_logo" href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="" title="[%LEAGUE_NAME]"></a>
<div class="page_header_text">
<div class="page_header_league"><a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME_UPPER]</a> ([%LEAGUE_ABBR])</div>
<h1 class="page_title" title="[%TITLE]">[%TITLE_UPPER]</h1>
<div class="page_header_date">[%DATE]</div>
</div>
</div>

<div class="page_header page_header_person">
<a class="page_header_logo" href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_50]" width="50" height="50" alt="" title="[%TEAMNAME]"></a>
<img class="page_header_photo" src="[%PLAYERPHOTO]" width="90" height="90" alt="" title="[%FULL_NAME]">
<div class="page_header_text">
<div class="page_header_league"><a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUENAME]</a> ([%LEAGUE_ABBR]) - <a href="../teams/team_[%TEAM_ID].html">[%TEAMNAME]</a>, <span title="[%TEAMNICK]">[%TEAM_STATUS]</span></div>
<h1 class="page_title" id="player_[%PLAYER_ID]" title="[%FULL_NAME_NICK]">[%POSITION_SHORT] [%FULL_NAME_UPPER] [%UNIFORM_NUMBER]</h1>
<div class="page_header_nick" title="[%FULL_NAME_NICK_UPPER]">[%NICKNAME]</div>
<div class="page_header_facts">Age: [%AGE] - Bats: [%BATS] - Throws: [%THROWS] - Morale: [%MORALE]</div>
[%RATING_STARS]
<div class="page_header_date">[%DATE]</div>
</div>
</div>

<div class="page_header page_header_person">
<span class="page_header_logo" id="team_logo_[%TEAM_ID]"><img src="[%TEAM_LOGO_50]" width="50" height="50" alt="" title="[%TEAMNAME]"></span>
<img class="page_header_photo" src="[%COACHPHOTO]" width="90" height="90" alt="" title="[%FULL_NAME]">
<div class="page_header_text">
<div class="page_header_league"><span id="league_[%LEAGUE_ID]">[%LEAGUENAME]</span> ([%LEAGUE_ABBR]) - <span>[%TEAMNAME]</span>, <span title="[%TEAMNICK]">[%TEAM_STATUS]</span></div>
<h1 class="page_title" id="coach_[%COACH_ID]">[%FULL_NAME_NICK]</h1>
<div class="page_header_nick">[%NICKNAME]</div>
<div class="page_header_facts">[%POSITION] - Age: [%AGE]</div>
<div class="page_header_date">[%DATE]</div>
</div>
</div>

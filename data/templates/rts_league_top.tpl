<tr><td colspan="2" class="rts_league">
<div class="rts_league_title" id="league_[%LEAGUE_ID]"><img src="[%LEAGUE_LOGO_50]" width="50" height="50" alt="[%LEAGUE_ABBR]"> <a href="../leagues/league_[%LEAGUE_ID]_home.html" title="[%LEAGUE_NAME]">[%LEAGUE_NAME_UPPER]</a> ([%LEAGUE_ABBR_UPPER])</div>
[%SCORING_UPDATES]
[%TOP_PERFORMERS]
</td></tr>

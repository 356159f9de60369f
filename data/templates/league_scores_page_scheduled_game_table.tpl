<table class="scores_box scores_scheduled" width="100%">
<tr class="scores_box_head"><th colspan="3">[%GAME_TIME]</th></tr>
<tr><td class="scores_box_logo"><img src="[%TEAM_LOGO_AWAY_25]" width="25" height="25" alt=""></td><td class="scores_team">[%TEAM_NAME_AWAY]</td><td>[%TEAM_STATS_AWAY]</td></tr>
<tr><td class="scores_box_logo"><img src="[%TEAM_LOGO_HOME_25]" width="25" height="25" alt=""></td><td class="scores_team">[%TEAM_NAME_HOME]</td><td>[%TEAM_STATS_HOME]</td></tr>
<tr><td colspan="3" class="scores_box_notes">[%GAME_NOTES]</td></tr>
</table>
<div class="scoreboard" id="scoreboard_[%GAME_ID]">
<table class="scoreboard_table">
<tr><th></th><th class="scoreboard_title" colspan="[%NUMBER_OF_COLUMNS]" title="[%Subtitle]"><span title="[%LEAGUE_NAME]">[%LEAGUE_NAME_UPPER]</span> - <span title="[%HEADERTITLE]">[%HEADERTITLE_UPPER]</span></th></tr>
<tr><th></th><th></th>[%COLUMNS_TITLES]<th>R</th><th>H</th><th>E</th></tr>
<tr><td><a href="../teams/team_[%TEAMIDVISITOR].html"><img src="[%LOGO_URL_VISITOR_TEAM_25]" width="25" height="25" alt=""></a></td>[%NAME_VISITOR_TEAM][%COLUMNS_VISITOR_TEAM]<td class="scoreboard_total">[%VISITOR_R]</td><td class="scoreboard_total">[%VISITOR_H]</td><td class="scoreboard_total">[%VISITOR_E]</td></tr>
<tr><td><a href="../teams/team_[%TEAMIDHOME].html"><img src="[%LOGO_URL_HOME_TEAM_25]" width="25" height="25" alt=""></a></td>[%NAME_HOME_TEAM][%COLUMNS_HOME_TEAM]<td class="scoreboard_total">[%HOME_R]</td><td class="scoreboard_total">[%HOME_H]</td><td class="scoreboard_total">[%HOME_E]</td></tr>
</table>
</div>

<div class="league_financial_team" id="team_[%Team_ID]" title="[%TEAM_NAME_UPPER]" style="border-top:4px solid [%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
<h3 class="player_list_title"><img src="[%TEAM_LOGO_40]" alt="" width="40" height="40"> <a href="../teams/team_[%Team_ID].html">[%TEAM_NAME]</a></h3>
[%CONTENT]
</div>

<tr><td class="info_logo"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt=""></td><td class="info_text"><a href="team_[%Team_ID].html">[%Team_Name]</a> [%TEAM_STATUS]</td></tr>

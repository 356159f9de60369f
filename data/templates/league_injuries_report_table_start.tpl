<table class="injuries_table" title="[%TEAM_NAME]" width="100%">
<tr><th colspan="4" class="injuries_team"><span class="injuries_colours" style="background-color: [%TEAM_BG_COLOR]; border-color: [%TEAM_FG_COLOR];"></span><img src="[%TEAM_LOGO_40]" width="40" height="40" alt=""> [%TEAM_NAME_UPPER]</th></tr>
<tr class="injuries_heading"><td>Player</td><td>Injury</td><td>Out for</td><td>Disabled list</td></tr>

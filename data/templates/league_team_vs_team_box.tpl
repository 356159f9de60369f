<table class="team_vs_team_box" title="[%Team_Name]">
<tr><th colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></th></tr>
<tr class="team_vs_team_heading"><td>Opponent</td><td>W-L</td></tr>
[%LINES]
</table>

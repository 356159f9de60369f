<table class="team_vs_team_box" id="team_[%Team_ID]" title="[%Team_Name]">
<tr><th colspan="2">[%Team_Name]</th></tr>
<tr class="team_vs_team_heading"><td>Opponent</td><td>W-L</td></tr>
[%LINES]
</table>

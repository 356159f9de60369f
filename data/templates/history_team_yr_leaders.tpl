<table class="history_team_year_leaders">
<tr><td class="history_team_year_leaders_side">[%BATTING]</td><td class="history_team_year_leaders_side">[%PITCHING]</td></tr>
</table>

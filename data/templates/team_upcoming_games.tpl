<table class="team_upcoming_games">
<tr><th colspan="5" class="side_box_title">UPCOMING GAMES</th></tr>
[%UPCOMINGGAME1]
[%UPCOMINGGAME2]
[%UPCOMINGGAME3]
[%UPCOMINGGAME4]
[%UPCOMINGGAME5]
</table>

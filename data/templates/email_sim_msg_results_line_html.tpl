<b>[%AWAY_TEAM] at [%HOME_TEAM]</b><br>
[%RESULT][%DESCRIPTION]<br>

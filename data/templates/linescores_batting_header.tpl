<table class="linescore" width="100%">
<tr><th class="linescore_name">[%TEAM_NAME] Batting</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>BB</th><th>K</th><th>LOB</th><th>AVG</th><th>Season HR</th><th>Season RBI</th></tr>

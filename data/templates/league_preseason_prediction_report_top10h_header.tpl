<table class="prediction_top_ten">
<tr><th colspan="10">Top 10 Hitters</th></tr>
<tr class="prediction_heading"><td>Player</td><td>Team</td><td>G</td><td>AB</td><td>HR</td><td>RBI</td><td>SB</td><td>AVG</td><td>OBP</td><td>SLG</td></tr>

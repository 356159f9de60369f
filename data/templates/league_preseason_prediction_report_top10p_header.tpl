<table class="prediction_top_ten">
<tr><th colspan="12">Top 10 Pitchers</th></tr>
<tr class="prediction_heading"><td>Player</td><td>Team</td><td>G</td><td>W</td><td>L</td><td>S</td><td>ERA</td><td>IP</td><td>H</td><td>BB</td><td>K</td><td>K/9</td></tr>

<div class="history_table_title">HALL OF FAME PITCHERS</div>
<table class="history_table history_hall_of_fame" width="100%">
<tr class="history_table_heads"><th>Player</th><th>Years</th><th>W</th><th>L</th><th>PCT</th><th>ERA</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>IP</th><th>H</th><th>ER</th><th>BB</th><th>SO</th><th>VORP</th></tr>

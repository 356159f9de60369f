<table class="player_report_table player_report_splits">
<tr><th colspan="14" class="player_report_title">[%Title]</th></tr>
<tr class="player_report_heading"><th>Split</th><th>G</th><th>GS</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HR</th><th>BB</th><th>K</th></tr>

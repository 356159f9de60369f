<table class="team_stats_table" title="[%Title]" width="100%">
<tr><th colspan="16" class="team_stats_title">[%TITLE_UPPER]</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Team</td><td>R/G</td><td>R</td><td>G</td><td>AB</td><td>H</td><td>2B</td><td>3B</td><td>HR</td><td>BB</td><td>SO</td><td>SB</td><td>AVG</td><td>OBP</td><td>SLG</td><td>OPS</td></tr>

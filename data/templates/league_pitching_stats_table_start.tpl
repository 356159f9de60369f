<table class="team_stats_table" title="[%Title]" width="100%">
<tr><th colspan="16" class="team_stats_title">[%TITLE_UPPER]</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">Team</td><td>RA/G</td><td>R</td><td>G</td><td>CG</td><td>SHO</td><td>SV</td><td>ERA</td><td>IP</td><td>H</td><td>HR</td><td>BB</td><td>SO</td><td>WHIP</td><td>OAVG</td><td>BABIP</td></tr>

<table class="team_report" title="[%TITLE]" width="100%">
<tr><th colspan="17" class="team_report_title">[%TITLE_UPPER]</th></tr>
<tr class="team_report_heading"><td class="team_report_name">[%ROW_TITLE]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>ERA</td><td>S</td><td>IP</td><td>HA</td><td>R</td><td>ER</td><td>HRA</td><td>BB</td><td>K</td><td>OAVG</td><td>CG</td><td>SHO</td></tr>

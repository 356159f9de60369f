<table class="team_report" title="[%TITLE]" width="100%">
<tr><th colspan="14" class="team_report_title">[%TITLE_UPPER]</th></tr>
<tr class="team_report_heading"><td class="team_report_name">[%ROW_TITLE]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>PO</td><td>A</td><td>TC</td><td>DP</td><td>TP</td><td>E</td><td>FPCT</td><td>DEF</td><td>ZR</td></tr>

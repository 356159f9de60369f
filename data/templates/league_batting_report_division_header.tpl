<table class="team_report" title="[%TITLE]" width="100%">
<tr><th colspan="18" class="team_report_title">[%TITLE_UPPER]</th></tr>
<tr class="team_report_heading"><td class="team_report_name">[%ROW_TITLE]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>AVG</td><td>HR</td><td>R</td><td>AB</td><td>H</td><td>2B</td><td>3B</td><td>BB</td><td>K</td><td>OBP</td><td>SLG</td><td>OPS</td><td>SB</td></tr>

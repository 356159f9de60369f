<table class="standings_report" title="[%DIVISION_TITLE]" width="100%">
<tr><th colspan="14" class="standings_report_title">[%DIVISION_TITLE_UPPER]</th></tr>
<tr class="standings_report_heading"><td class="standings_report_name">Team</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>Pyt.Rec</td><td>Diff</td><td>Home</td><td>Away</td><td>XInn</td><td>1Run</td><td>M#</td><td>Streak</td><td>Last10</td></tr>

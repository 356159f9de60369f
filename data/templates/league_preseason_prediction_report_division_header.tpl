<h3 class="report_subtitle" title="[%SUBLEAGUE_TITLE]">[%SUBLEAGUE_TITLE_UPPER]</h3>
<table class="prediction_standings" title="[%DIVISION_TITLE]">
<tr><th colspan="13">[%DIVISION_TITLE_UPPER]</th></tr>
<tr class="prediction_heading"><td>[%ROW_TITLE]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>R</td><td>AVG</td><td>HR</td><td>SB</td><td>RA</td><td>ERA</td><td>K</td><td>BB</td></tr>

<table class="player_report_table player_report_ratings">
<tr><th colspan="7" class="player_report_title">PITCHING RATINGS</th></tr>
<tr class="player_report_heading"><th></th><th>[%OVERALL_TITLE]</th><th></th><th>vs. LHP</th><th>vs. RHP</th><th>[%POTENTIAL_TITLE]</th><th></th></tr>
<tr><td class="rating_name">Stuff</td><td class="rating_grade[%VALUE6C1]">[%VALUE61]</td><td class="rating_bar_cell">[%BAR6a]</td><td class="rating_grade[%VALUE6C2]">[%VALUE62]</td><td class="rating_grade[%VALUE6C3]">[%VALUE63]</td><td class="rating_grade[%VALUE6C4]">[%VALUE64]</td><td class="rating_bar_cell">[%BAR6b]</td></tr>
<tr class="g"><td class="rating_name">Movement</td><td class="rating_grade[%VALUE7C1]">[%VALUE71]</td><td class="rating_bar_cell">[%BAR7a]</td><td class="rating_grade[%VALUE7C2]">[%VALUE72]</td><td class="rating_grade[%VALUE7C3]">[%VALUE73]</td><td class="rating_grade[%VALUE7C4]">[%VALUE74]</td><td class="rating_bar_cell">[%BAR7b]</td></tr>
<tr><td class="rating_name">Control</td><td class="rating_grade[%VALUE8C1]">[%VALUE81]</td><td class="rating_bar_cell">[%BAR8a]</td><td class="rating_grade[%VALUE8C2]">[%VALUE82]</td><td class="rating_grade[%VALUE8C3]">[%VALUE83]</td><td class="rating_grade[%VALUE8C4]">[%VALUE84]</td><td class="rating_bar_cell">[%BAR8b]</td></tr>
</table>

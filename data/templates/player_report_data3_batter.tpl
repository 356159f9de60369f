<div class="player_report_rating_tables">
<table class="player_report_table player_report_fielding_ratings">
<tr><th colspan="5" class="player_report_title">FIELDING RATINGS</th></tr>
<tr class="player_report_heading"><th></th><th>Catcher</th><th>Infield</th><th>Outfield</th><th>[%POTENTIAL_TITLE]</th></tr>
<tr><td class="rating_name">Range</td><td>-</td><td class="rating_grade[%VALUE9C2]">[%VALUE92]</td><td class="rating_grade[%VALUE9C3]">[%VALUE93]</td><td>[%VALUE94]</td></tr>
<tr class="g"><td class="rating_name">Error</td><td>-</td><td class="rating_grade[%VALUE10C2]">[%VALUE102]</td><td class="rating_grade[%VALUE10C3]">[%VALUE103]</td><td>[%VALUE104]</td></tr>
<tr><td class="rating_name">Arm</td><td class="rating_grade[%VALUE11C1]">[%VALUE111]</td><td class="rating_grade[%VALUE11C2]">[%VALUE112]</td><td class="rating_grade[%VALUE11C3]">[%VALUE113]</td><td>[%VALUE114]</td></tr>
<tr class="g"><td class="rating_name">Turn Double Play</td><td>-</td><td class="rating_grade[%VALUE12C2]">[%VALUE122]</td><td>-</td><td>[%VALUE124]</td></tr>
<tr><td class="rating_name">Catcher Ability</td><td class="rating_grade[%VALUE13C1]">[%VALUE131]</td><td>-</td><td>-</td><td>[%VALUE134]</td></tr>
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">POSITION RATINGS</th></tr>
<tr><td class="rating_name">P</td><td class="rating_grade[%PITCHER_C]">[%PITCHER]</td></tr>
<tr class="g"><td class="rating_name">C</td><td class="rating_grade[%CATCHER_C]">[%CATCHER]</td></tr>
<tr><td class="rating_name">1B</td><td class="rating_grade[%FIRSTBASE_C]">[%FIRSTBASE]</td></tr>
<tr class="g"><td class="rating_name">2B</td><td class="rating_grade[%SECONDBASE_C]">[%SECONDBASE]</td></tr>
<tr><td class="rating_name">3B</td><td class="rating_grade[%THIRDBASE_C]">[%THIRDBASE]</td></tr>
<tr class="g"><td class="rating_name">SS</td><td class="rating_grade[%SHORTSTOP_C]">[%SHORTSTOP]</td></tr>
<tr><td class="rating_name">LF</td><td class="rating_grade[%LEFTFIELD_C]">[%LEFTFIELD]</td></tr>
<tr class="g"><td class="rating_name">CF</td><td class="rating_grade[%CENTERFIELD_C]">[%CENTERFIELD]</td></tr>
<tr><td class="rating_name">RF</td><td class="rating_grade[%RIGHTFIELD_C]">[%RIGHTFIELD]</td></tr>
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">RUNNING AND BUNTING</th></tr>
<tr><td class="rating_name">Speed</td><td class="rating_grade[%RUNNINGSPEED_C]">[%RUNNINGSPEED]</td></tr>
<tr class="g"><td class="rating_name">Stealing</td><td class="rating_grade[%STEALINGABILITY_C]">[%STEALINGABILITY]</td></tr>
<tr><td class="rating_name">Baserunning</td><td class="rating_grade[%BASERUNNINGINSTINCTS_C]">[%BASERUNNINGINSTINCTS]</td></tr>
<tr class="g"><td class="rating_name">Sacrifice Bunt</td><td class="rating_grade[%SACRIFICEBUNT_C]">[%SACRIFICEBUNT]</td></tr>
<tr><td class="rating_name">Bunt for Hit</td><td class="rating_grade[%BUNTFORHIT_C]">[%BUNTFORHIT]</td></tr>
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">PITCHING</th></tr>
<tr><td class="rating_name">Stamina</td><td class="rating_grade[%STAMINA_C]">[%STAMINA]</td></tr>
<tr class="g"><td class="rating_name">Hold Runners</td><td class="rating_grade[%HOLDRUNNERS_C]">[%HOLDRUNNERS]</td></tr>
<tr><td class="rating_name">Defense</td><td class="rating_grade[%DEFENSE_C]">[%DEFENSE]</td></tr>
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">PITCHER</th></tr>
<tr><td class="rating_name">Velocity</td><td>[%VELOCITY]</td></tr>
<tr class="g"><td class="rating_name">Suggested Role</td><td>[%SUGGESTEDROLE]</td></tr>
<tr><td class="rating_name">Ground Ball</td><td>[%GROUNDBALLPCT]</td></tr>
</table>
</div>

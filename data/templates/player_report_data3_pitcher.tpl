<div class="player_report_rating_tables">
<table class="player_report_table player_report_pitches">
<tr><th colspan="3" class="player_report_title">PITCHES</th></tr>
<tr class="player_report_heading"><th>Pitch</th><th>Current</th><th>[%POTENTIAL_TITLE]</th></tr>
[%PITCHRATINGLINES]
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">PITCHER</th></tr>
<tr><td class="rating_name">Velocity</td><td>[%VELOCITY]</td></tr>
<tr class="g"><td class="rating_name">Suggested Role</td><td>[%SUGGESTEDROLE]</td></tr>
<tr><td class="rating_name">Ground Ball</td><td>[%GROUNDBALLPCT]</td></tr>
</table>
<table class="player_report_table player_report_other">
<tr><th colspan="2" class="player_report_title">PITCHING</th></tr>
<tr><td class="rating_name">Stamina</td><td class="rating_grade[%STAMINA_C]">[%STAMINA]</td></tr>
<tr class="g"><td class="rating_name">Hold Runners</td><td class="rating_grade[%HOLDRUNNERS_C]">[%HOLDRUNNERS]</td></tr>
<tr><td class="rating_name">Defense</td><td class="rating_grade[%DEFENSE_C]">[%DEFENSE]</td></tr>
</table>
<table class="player_report_table player_report_ratings">
<tr><th colspan="5" class="player_report_title">BATTING RATINGS</th></tr>
<tr class="player_report_heading"><th></th><th>Overall</th><th>vs. LHP</th><th>vs. RHP</th><th>Pot.</th></tr>
<tr><td class="rating_name">Contact</td><td class="rating_grade[%VALUE1C1]">[%VALUE11]</td><td>[%VALUE12]</td><td>[%VALUE13]</td><td class="rating_grade[%VALUE1C4]">[%VALUE14]</td></tr>
<tr class="g"><td class="rating_name">Gap Power</td><td class="rating_grade[%VALUE2C1]">[%VALUE21]</td><td>[%VALUE22]</td><td>[%VALUE23]</td><td class="rating_grade[%VALUE2C4]">[%VALUE24]</td></tr>
<tr><td class="rating_name">Power</td><td class="rating_grade[%VALUE3C1]">[%VALUE31]</td><td>[%VALUE32]</td><td>[%VALUE33]</td><td class="rating_grade[%VALUE3C4]">[%VALUE34]</td></tr>
<tr class="g"><td class="rating_name">Eye</td><td class="rating_grade[%VALUE4C1]">[%VALUE41]</td><td>[%VALUE42]</td><td>[%VALUE43]</td><td class="rating_grade[%VALUE4C4]">[%VALUE44]</td></tr>
<tr><td class="rating_name">Avoid K's</td><td class="rating_grade[%VALUE5C1]">[%VALUE51]</td><td>[%VALUE52]</td><td>[%VALUE53]</td><td class="rating_grade[%VALUE5C4]">[%VALUE54]</td></tr>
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
</div>

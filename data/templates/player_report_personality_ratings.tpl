<table class="player_report_table player_report_personality">
<tr><th colspan="2" class="player_report_title">PERSONALITY</th></tr>
<tr><td class="rating_name">Leadership</td><td class="rating_grade[%LEADERABILITYC]">[%LEADERABILITY]</td></tr>
<tr class="g"><td class="rating_name">Loyalty</td><td class="rating_grade[%LOYALTYC]">[%LOYALTY]</td></tr>
<tr><td class="rating_name">Desire for Winning</td><td class="rating_grade[%DESIREFWINNINGC]">[%DESIREFWINNING]</td></tr>
<tr class="g"><td class="rating_name">Greed</td><td class="rating_grade[%GREEDC]">[%GREED]</td></tr>
<tr><td class="rating_name">Intelligence</td><td class="rating_grade[%INTELLIGENCEC]">[%INTELLIGENCE]</td></tr>
<tr class="g"><td class="rating_name">Work Ethic</td><td class="rating_grade[%WORKETHICC]">[%WORKETHIC]</td></tr>
</table>

<table class="scores_box" width="100%">
<tr class="scores_box_head"><th class="scores_box_logo"></th><th class="scores_box_team"></th><th>[%INNING_T_1]</th><th>[%INNING_T_2]</th><th>[%INNING_T_3]</th><th>[%INNING_T_4]</th><th>[%INNING_T_5]</th><th>[%INNING_T_6]</th><th>[%INNING_T_7]</th><th>[%INNING_T_8]</th><th>[%INNING_T_9]</th><th>[%INNING_T_10]</th><th>[%INNING_T_11]</th><th>[%INNING_T_12]</th><th>[%INNING_T_13]</th><th class="grey bold">[%INNING_T_R]</th><th>[%INNING_T_H]</th><th>[%INNING_T_E]</th></tr>
<tr><td class="scores_box_logo"><img src="[%TEAM_LOGO_AWAY_25]" width="25" height="25" alt=""></td>[%INNING_LINE1_AWAY_TEAM]</tr>
<tr><td class="scores_box_logo"><img src="[%TEAM_LOGO_HOME_25]" width="25" height="25" alt=""></td>[%INNING_LINE1_HOME_TEAM]</tr>
<tr><td colspan="18" class="scores_box_notes">[%GAME_NOTES]</td></tr>
</table>
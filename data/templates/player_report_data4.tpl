<table class="player_report_table player_report_personal" id="personal_[%PLAYER_ID]">
<tr><th colspan="4" class="player_report_title">[%FULL_NAME_UPPER]</th></tr>
<tr><td class="rating_name">Name</td><td>[%FULL_NAME]</td><td class="rating_name">Nickname</td><td>[%NICKNAME]</td></tr>
<tr class="g"><td class="rating_name">Born</td><td>[%DOB]</td><td class="rating_name">Birthplace</td><td>[%BORN_IN]</td></tr>
<tr><td class="rating_name">Nationality</td><td>[%NATIONALITY]</td><td class="rating_name">Height / Weight</td><td>[%HEIGHT] / [%WEIGHT]</td></tr>
<tr class="g"><td class="rating_name">Local Popularity</td><td>[%LOCAL_POP]</td><td class="rating_name">National Popularity</td><td>[%NATION_POP]</td></tr>
<tr><td class="rating_name">Drafted</td><td colspan="3">[%DRAFTED]</td></tr>
<tr class="g"><td class="rating_name">Contract</td><td>[%CONTRACT]</td><td class="rating_name">Salary</td><td>[%SALARY]</td></tr>
<tr><td class="rating_name">Signed Through</td><td>[%SIGNEDTHROUGH]</td><td class="rating_name">Extension</td><td>[%CONTRACT_EXT]</td></tr>
<tr class="g"><td class="rating_name">League Service</td><td>[%YEARSOFLEAGUESERVICE]</td><td class="rating_name">Service This Year</td><td>[%LEAGUESERVICEDAYSTHISYEAR]</td></tr>
<tr><td class="rating_name">40-Man Roster</td><td>[%YEARSON40MENROSTER]</td><td class="rating_name">Pro Service</td><td>[%YEARSOFPROSERVICE]</td></tr>
<tr class="g"><td class="rating_name">Arbitration</td><td>[%ARBITRATIONELIGIBILITY]</td><td class="rating_name">Minor League Options</td><td>[%MINORLEAGUEOPTIONYEARS]</td></tr>
</table>

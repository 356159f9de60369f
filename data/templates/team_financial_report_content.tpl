<div class="team_financial_report" data-team="[%TEAM_ID]">
<h3 class="team_financial_title team_title" style="color:[%TEAM_TITLE_FG_COLOR];background-color:[%TEAM_TITLE_BG_COLOR];border-left:6px solid [%TEAM_FG_COLOR];border-bottom:2px solid [%TEAM_BG_COLOR]"><img src="[%TEAM_LOGO_40]" alt="" width="40" height="40"> [%TEAM_NAME]: [%TITLE], [%DATE]</h3>
<table class="team_stats_table" width="100%">
<tr><th colspan="2" class="leaders_table_title">OVERVIEW</th></tr>
<tr><td class="team_stats_name">Team Focus</td><td>[%Focus]</td></tr>
<tr><td class="team_stats_name">Player Payroll</td><td>[%PlayerPayroll]</td></tr>
<tr><td class="team_stats_name">Staff Payroll</td><td>[%StaffPayroll]</td></tr>
<tr><td class="team_stats_name">Current Budget</td><td>[%CurrentBudget]</td></tr>
<tr><td class="team_stats_name">Projected Balance</td><td style="color:[%ProjectedBalanceColor]">[%ProjectedBalance]</td></tr>
<tr><td class="team_stats_name">Average Player Salary</td><td>[%AveragePlayerSalary]</td></tr>
<tr><td class="team_stats_name">League Average Salary</td><td>[%LeagueAverageSalary]</td></tr>
</table>
<table class="team_stats_table" width="100%">
<tr><th colspan="2" class="leaders_table_title">HIGHEST PAID PLAYERS</th></tr>
<tr><td class="team_stats_name"><a href="../players/player_[%HighestPaidPlayerID1].html">[%HighestPaidPlayerName1]</a></td><td>[%HighestPaidPlayerSalary1]</td></tr>
<tr><td class="team_stats_name"><a href="../players/player_[%HighestPaidPlayerID2].html">[%HighestPaidPlayerName2]</a></td><td>[%HighestPaidPlayerSalary2]</td></tr>
<tr><td class="team_stats_name"><a href="../players/player_[%HighestPaidPlayerID3].html">[%HighestPaidPlayerName3]</a></td><td>[%HighestPaidPlayerSalary3]</td></tr>
<tr><td class="team_stats_name"><a href="../players/player_[%HighestPaidPlayerID4].html">[%HighestPaidPlayerName4]</a></td><td>[%HighestPaidPlayerSalary4]</td></tr>
<tr><td class="team_stats_name"><a href="../players/player_[%HighestPaidPlayerID5].html">[%HighestPaidPlayerName5]</a></td><td>[%HighestPaidPlayerSalary5]</td></tr>
</table>
<table class="team_stats_table" width="100%">
<tr><th colspan="3" class="leaders_table_title">REVENUES AND EXPENSES</th></tr>
<tr class="team_stats_heading"><td class="team_stats_name">&#160;</td><td>This Season</td><td>Last Season</td></tr>
<tr><td class="team_stats_name">Attendance</td><td>[%AttendanceCurr]</td><td>[%AttendanceLastSeason]</td></tr>
<tr><td class="team_stats_name">Attendance per Game</td><td>[%AttendancePerGameCurr]</td><td>[%AttendancePerGameLastSeason]</td></tr>
<tr><td class="team_stats_name">Gate Revenue</td><td>[%GateRevenueCurr]</td><td>[%GateRevenueLastSeason]</td></tr>
<tr><td class="team_stats_name">Media Revenue</td><td>[%MediaRevenueCurr]</td><td>[%MediaRevenueLastSeason]</td></tr>
<tr><td class="team_stats_name">Merchandising Revenue</td><td>[%MerchandisingRevenueCurr]</td><td>[%MerchandisingRevenueLastSeason]</td></tr>
<tr><td class="team_stats_name">Playoff Revenue</td><td>[%PlayoffRevenueCurr]</td><td>[%PlayoffRevenueLastSeason]</td></tr>
<tr><td class="team_stats_name">Revenue Sharing</td><td>[%RevenueSharingCurr]</td><td>[%RevenueSharingLastSeason]</td></tr>
<tr><td class="team_stats_name">Cash</td><td style="color:[%CASHCurrColor]">[%CASHCurr]</td><td style="color:[%CASHLastSeasonColor]">[%CASHLastSeason]</td></tr>
<tr><td class="team_stats_name">Player Expenses</td><td>[%PlayerExpensesCurr]</td><td>[%PlayerExpensesLastSeason]</td></tr>
<tr><td class="team_stats_name">Staff Expenses</td><td>[%StaffExpensesCurr]</td><td>[%StaffExpensesLastSeason]</td></tr>
<tr><td class="team_stats_name">Balance</td><td style="color:[%BALANCECurrColor]">[%BALANCECurr]</td><td style="color:[%BALANCELastSeasonColor]">[%BALANCELastSeason]</td></tr>
</table>
</div>

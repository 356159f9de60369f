<div class="history_table_title" title="[%TITLE]">[%TITLE_UPPER]<br><span title="[%SUBTITLE]">[%SUBTITLE_UPPER]</span></div>
<table class="history_table history_team_year_header" width="100%">
<tr class="history_table_heads"><th>Record</th><th>Finish</th><th>Runs Scored</th><th>Runs Allowed</th><th>Season</th></tr>
<tr class="g"><td title="[%Record]">[%RECORD_UPPER]</td><td>[%Finish]</td><td>[%RunsScored]</td><td>[%RunsAllowed]</td><td><a href="sl_stats_[%LeagueID]_[%SubleagueID]_[%Year].html">[%Year]</a></td></tr>
</table>

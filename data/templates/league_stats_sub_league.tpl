<div class="stats_sub_league">
[%BATTING_LEADERS]
[%PITCHING_LEADERS]
[%BATTING_STATS]
[%PITCHING_STATS]
</div>

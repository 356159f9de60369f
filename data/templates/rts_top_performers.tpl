<table class="rts_performers"><tr><th colspan="3">Top Performers</th></tr>
[%LINES]
</table>

<table class="rts_scoring"><tr><th colspan="5">Scoring Updates</th></tr>
[%LINES]
</table>

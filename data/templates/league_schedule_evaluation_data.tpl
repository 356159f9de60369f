<table class="schedule_evaluation_days">
[%CONTENT]
</table>

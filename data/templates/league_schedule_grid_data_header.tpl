<p class="report_note">Home games show the opponent, road games show it after "@"; the first two columns are the month and the day.</p>
<table class="schedule_grid">

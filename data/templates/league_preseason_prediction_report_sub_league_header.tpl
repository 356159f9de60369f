<div class="prediction_sub_league">

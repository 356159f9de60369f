<div class="boxscore_recap">
<h3 class="boxscore_recap_subject"><!--RECAP_SUBJECT_START-->[%SUBJECT]<!--RECAP_SUBJECT_END--></h3>
<div class="boxscore_recap_text"><!--RECAP_TEXT_START-->[%RECAP]<!--RECAP_TEXT_END--></div>
</div>

<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
<script type="text/javascript">
/* The selectors give month and day without the leading zero the page
   names carry: both are padded to two digits before TOKEN is replaced.
   Block comments only: the compressed page has its script on one line. */
function scoresAddress(url, value, padded) {
  var text = String(value);
  if (padded && text.length < 2) { text = '0' + text; }
  return url.replace('TOKEN', text);
}
function scoresSelectors() {
  var choices = [['scores_day', [%DAYURL], true], ['scores_month', [%MONTHURL], true], ['scores_year', [%YEARURL], false]];
  choices.forEach(function (choice) {
    var select = document.getElementById(choice[0]);
    var link = document.getElementById(choice[0] + '_link');
    var place = function () { link.href = scoresAddress(choice[1], select.value, choice[2]); };
    place();
    select.addEventListener('change', function () { place(); window.location.href = link.href; });
  });
}
document.addEventListener('DOMContentLoaded', scoresSelectors);
</script>
</head>
<body>
<div class="league_scores_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body" title="[%LEAGUE_NAME]">
<h2 class="report_title">[%TITLE_UPPER]</h2>
<table class="scores_strip">
<tr class="scores_strip_days">[%DAY_OF_WEEK_LINE]</tr>
<tr class="scores_strip_dates">[%DATE_LINE]</tr>
<tr class="scores_strip_games">[%GAMES_LINE]</tr>
</table>
<form class="scores_selectors" action="#">
<span>Day <select id="scores_day">[%OPTIONS_DATE]</select></span> <a id="scores_day_link" class="scores_selector_link" href="#">Go</a> <span>Month <select id="scores_month">[%OPTIONS_MONTH]</select></span> <a id="scores_month_link" class="scores_selector_link" href="#">Go</a> <span>Year <select id="scores_year">[%OPTIONS_YEAR]</select></span> <a id="scores_year_link" class="scores_selector_link" href="#">Go</a>
</form>
<h3 class="scores_date">[%CURRENT_DATE]</h3>
[%CONTENT]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>

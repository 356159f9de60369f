<h3 class="top_systems_standings_title">[%TITLE]</h3>
<table class="top_systems_standings" width="100%">
<tr class="top_systems_heading"><td>#</td><td class="top_systems_name">Team</td><td>W</td><td>L</td><td>PCT</td><td>GB</td></tr>

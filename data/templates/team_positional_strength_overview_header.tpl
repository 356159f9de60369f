<table class="positional_strength" width="100%">
<tr class="positional_strength_heading"><td class="positional_strength_name">Position</td><td class="positional_strength_name">Best Player</td><td>Current Rank</td><td class="positional_strength_name">Top Prospect</td><td>Organizational Rank</td><td>Overall Rank</td></tr>

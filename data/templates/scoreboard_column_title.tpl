<th class="scoreboard_inning">[%TITLE]</th>

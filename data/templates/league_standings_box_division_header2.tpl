<tr class="standings_box_division"><th class="standings_box_name">[%DIVISION]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th></tr>

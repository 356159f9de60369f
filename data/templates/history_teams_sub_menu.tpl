<p class="history_menu history_team_menu">[%Menu]</p>

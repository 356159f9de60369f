<h2 class="simulation_section" title="[%TITLE]">[%TITLE_UPPER]</h2>
<table class="simulation_table simulation_games">
<tr><th>#</th><th>Away</th><th>Home</th><th>Score</th><th>Winning pitcher</th><th>Losing pitcher</th><th>Save</th></tr>

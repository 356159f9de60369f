<table class="team_table team_position_players" title="[%TITLE]">
<tr><th colspan="15" class="side_box_title">[%TITLE_UPPER]</th></tr>
<tr><th>#</th><th>B</th><th>Name</th><th>POS</th><th>G</th><th>AB</th><th>H</th><th>HR</th><th>RBI</th><th>R</th><th>BB</th><th>K</th><th>AVG</th><th>OBP</th><th>SLG</th></tr>

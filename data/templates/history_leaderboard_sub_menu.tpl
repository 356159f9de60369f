<div class="history_menu"><ul class="history_menu_pages"><li>[%Link0]</li></ul>
<p class="history_menu_teams">Teams: [%SL0][%Delim][%SL1]</p>
<div class="history_menu_sub_leagues">[%SLLINKS]</div>
<ul class="history_menu_positions"><li>[%Link2]</li><li>[%Link3]</li><li>[%Link4]</li><li>[%Link5]</li><li>[%Link6]</li><li>[%Link7]</li><li>[%Link8]</li><li>[%Link9]</li></ul></div>

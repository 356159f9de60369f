<div class="history_menu"><ul class="history_menu_sub_leagues"><li>[%SL0]</li></ul>
<ul class="history_menu_pages"><li>[%Link1]</li><li>[%Link2]</li><li>[%Link3]</li><li>[%Link4]</li><li>[%Link5]</li><li>[%Link6]</li><li>[%Link7]</li><li>[%Link8]</li><li>[%Link9]</li></ul></div>

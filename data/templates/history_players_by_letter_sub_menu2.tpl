<div class="history_menu"><ul class="history_menu_pages"><li>[%Link1]</li><li>[%Link2]</li><li>[%Link3]</li></ul></div>

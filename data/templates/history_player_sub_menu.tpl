<div class="history_menu letter_menu">[%Menu]</div>

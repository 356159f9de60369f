<p class="history_menu letter_menu">[%Menu]</p>

<h3 class="roster_block_title" title="[%TITLE]">[%TITLE_UPPER]</h3>
<table class="player_list" width="100%">

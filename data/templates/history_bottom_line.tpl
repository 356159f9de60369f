<div class="page_bottom_line">History page generated [%VERSION]</div>

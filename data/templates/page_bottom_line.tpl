<div class="page_bottom_line">Report generated [%VERSION]</div>

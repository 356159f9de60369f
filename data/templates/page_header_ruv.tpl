<div class="page_header">
<div class="page_header_text">
<div class="page_header_league">RUV NEWS NETWORK</div>
<h1 class="page_title">THE LEAGUES</h1>
</div>
</div>

<div class="page_header_stars">Current: [%STAR11][%STAR12][%STAR13][%STAR14][%STAR15] Potential: [%STAR21][%STAR22][%STAR23][%STAR24][%STAR25]</div>

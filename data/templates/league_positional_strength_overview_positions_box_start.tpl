<table class="positional_strength" title="[%POSITION]">
<tr><th colspan="6" class="positional_strength_title">[%POSITION_UPPER]</th></tr>

<table class="positional_strength" title="[%POSITION]" width="100%">
<tr><th colspan="6" class="positional_strength_title">[%POSITION_UPPER]</th></tr>

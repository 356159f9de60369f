<span class="hhl">Korvenfield Baseball In-game Help</span><br>
<span class="hcl">Press F1 on any page or dialog to see its help; the help icon of a dialog does the same.</span><br>
<span class="hcl">The pages of the game:</span><br>
[%TOC]

<span class="hhl">Korvenfield Baseball In-game Help</span><br>
Press F1 on any page or dialog to see its help; the help icon of a dialog does the same.<br>
The pages of the game:<br>
[%TOC]

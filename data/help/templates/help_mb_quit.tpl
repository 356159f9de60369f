<span class="hhl">Quit the program</span><br>
The program asks before it ends, since a game that is not saved loses what happened since its last save.<br>
Press OK to quit, or Cancel to go on playing; save the game first from the Game menu to keep your latest days. The <a href="help_index.html">index</a> lists every page.<br>

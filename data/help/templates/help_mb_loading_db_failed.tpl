<span class="hhl">A league could not be loaded</span><br>
One of the league's files could not be read, so the league was not opened; the files on disk are left as they were.<br>
Press OK, then load the league again or restore a backup from the Game menu. The program's log names the file that failed. The <a href="help_index.html">index</a> lists every page.<br>

<span class="hhl">Bookmarks dialog</span><br>
This dialog lists, opens and removes your bookmarked pages.<br>
OK keeps what you set; Cancel or Escape leaves everything as it was.<br>

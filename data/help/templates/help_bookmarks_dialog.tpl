<span class="hhl">Bookmarks dialog</span><br>
<span class="hcl">This dialog lists, opens and removes your bookmarked pages.</span><br>
<span class="hcl">OK keeps what you set; Cancel or Escape leaves everything as it was.</span><br>

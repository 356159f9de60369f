<b class="summary_title">[%Title]</b><br>

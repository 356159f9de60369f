<img class="rating_bar" src="../images/rating_bar_[%INDEX].png" width="100" height="8" alt="[%INDEX]">

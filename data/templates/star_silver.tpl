<img class="rating_star" src="../images/star_silver.png" width="16" height="16" alt="Star">

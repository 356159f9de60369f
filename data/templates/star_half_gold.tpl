<img class="rating_star" src="../images/star_half_gold.png" width="16" height="16" alt="Half star">

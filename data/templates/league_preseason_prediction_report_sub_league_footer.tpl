<div class="prediction_top_tens">
[%TOP10HITTERS]
[%TOP10PITCHERS]
</div>
</div>

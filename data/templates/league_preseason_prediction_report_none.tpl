<p class="prediction_none">The predictions for this season are made on its opening day (or during spring training). Come back then.</p>

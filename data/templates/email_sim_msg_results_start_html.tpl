<h2>Results</h2>
<p>

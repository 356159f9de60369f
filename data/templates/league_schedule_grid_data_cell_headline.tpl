<th>[%VALUE]</th>

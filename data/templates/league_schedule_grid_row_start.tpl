<tr>

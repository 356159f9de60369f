</table>
</div>

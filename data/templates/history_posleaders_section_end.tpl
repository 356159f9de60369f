<tr class="history_section_end"><td colspan="4"></td></tr>

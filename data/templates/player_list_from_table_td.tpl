<td class="align_[%ALIGN] list_line[%LINE]">[%VALUE]</td>

<th class="align_[%ALIGN] list_line[%LINE]">[%VALUE]</th>

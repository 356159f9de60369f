<tr class="[%LINE]"><td class="rating_name">[%PITCH]</td><td class="rating_grade[%CURRENTC]">[%CURRENT]</td><td class="rating_grade[%POTENTIALC]">[%POTENTIAL]</td></tr>

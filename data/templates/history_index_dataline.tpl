<tr class="[%CLASS]"><td class="history_name"><a href="league_[%ID]_index.html">[%Name]</a></td><td>[%Level]</td><td>[%FromTo]</td><td data-league="[%ParentLeagueID]">[%ParentLeagueName]</td></tr>

<a href="league_[%ID]_draft_log_[%Month].html" title="[%Year] Draft Log">[%Month_Name]</a>

<a href="team_[%ID]_all_transactions_[%Month]_[%Year].html">[%Month_Name] [%Year]</a>

<a href="league_[%ID]_transactions_[%Month]_[%Year].html">[%Month_Name] [%Year]</a>

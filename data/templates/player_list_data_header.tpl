<table class="player_list" title="[%LETTER]" width="100%">
<tr><th>Name</th><th>Pos</th><th>Team</th><th>Age</th><th>DOB</th><th>Birthplace</th><th>Nat.</th><th>Bats</th><th>Throws</th><th>Height</th><th>Weight</th><th>Salary</th></tr>

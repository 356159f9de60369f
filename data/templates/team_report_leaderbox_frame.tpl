<div class="home_leaders team_leaders">
<div class="home_leader">[%LEADER1]</div>
<div class="home_leader">[%LEADER2]</div>
<div class="home_leader">[%LEADER3]</div>
<div class="home_leader">[%LEADER4]</div>
<div class="home_leader">[%LEADER5]</div>
<div class="home_leader">[%LEADER6]</div>
</div>

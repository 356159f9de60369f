// team_uniform_logos.h - the logo pictures a team's jerseys and ballcaps
// carry, drawn from its colours and written beside its logo. Until the
// uniform pictures are drawn these make nothing.
#pragma once

class TEAM;

void load_jerseys_logo_image(TEAM *team);
void load_caps_logo_image(TEAM *team);

// team_uniform_logos.cpp - the jersey and ballcap logo pictures: none drawn
// yet, so a team's colours change without touching its uniform files.
#include "model/teams/team_uniform_logos.h"

void load_jerseys_logo_image(TEAM *) {}
void load_caps_logo_image(TEAM *) {}

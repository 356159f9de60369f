// team_uniform_logos.h - the logo pictures a player supplies for a team's
// ballcaps and jerseys (team_logos.cpp): found in the league's ballcaps or
// jerseys folder, else in the custom one of "$MYCUSTDATA", stored in the
// league's folder under the standard name, loaded into image, and the
// uniform colours their file names carry taken. Without an image the picture
// is decoded into a scratch one and dropped: the setup's colouring of a team
// needs only the stored file and the colours, so it passes none. False when
// none is found or it does not load; nothing changes then.
#pragma once

class IMAGE;
class TEAM;

bool load_jerseys_logo_image(TEAM *team, IMAGE *image = nullptr);
bool load_caps_logo_image(TEAM *team, IMAGE *image = nullptr);

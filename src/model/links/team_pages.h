// team_pages.h - what the model calls of the team pages. The pages install
// their functions at start-up; until then the defaults give the neutral
// answers.
#pragma once

class TEAM;

// ---- The computer-move override, raised only while the user asks the
// computer to set up a team (it lets the computer act for teams that
// prevent moves). Default: off.
struct TEAM_PAGES_LINK {
    bool (*is_computer_move_override_on)();
};

extern TEAM_PAGES_LINK team_pages_link;

// A null member keeps its default; null puts it back.
void install_team_pages_link(const TEAM_PAGES_LINK *link);
// ---- end of the computer-move override block

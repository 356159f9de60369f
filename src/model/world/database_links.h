// database_links.h - what the league's record tables answer for the model's
// own readers (which ids name a loaded player or coach) and the loaded
// league's settings the game's texts read: the manager's time zone and the
// coaches' rating scale; and the teams' own scouting budget upkeep.
#pragma once

void install_database_links();

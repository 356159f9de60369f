// league_structure_export.h - the teams of the loaded database described
// for use outside the game: league_structure.xml (leagues, sub-leagues,
// divisions and teams with their relations, colours and logo files) and
// default_team_colors.txt (one source line of the built-in colour table a
// team).
#pragma once

// league_structure.xml into the league's import_export folder; false (and
// an error box) when it cannot be made. Attribute values are escaped, so a
// name with "&" or a quote still gives a readable file. The uniform colour
// getters fill in and store colours still unset.
bool export_league_structure();

// default_team_colors.txt into "database" under "$MYCUSTDATA": one line per
// team not deleted and not an all-star team, in slot order, with a quote or
// backslash of the name escaped so the line compiles. Silent when the
// folder or file cannot be made.
void write_default_team_colors_file();

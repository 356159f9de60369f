// team_logos.h - team and league logos: a 150 x 150 picture in the saved
// game's logo folder with copies at the smaller sizes pages use, found among
// the logos the player supplied or generated from a template picture.
#pragma once

#include <cstdint>

#include "model/teams/logo_sizes.h"
#include "platform/owned_ptr_array.h"

class DATABASE;
class FOLDER;
class IMAGE;
class LEAGUE;
class TEAM;
class VOND_STRING;

constexpr int16_t LOGO_SIZE = 150;
inline constexpr const auto &LOGO_SIZES = LOGO_SIZED_COPY_SIZES;

// "riverton_hawks" for Riverton Hawks (".png" with the extension): name and
// nickname, dots removed, blanks as "_", in small letters.
void make_team_logo_file_name(const TEAM &team, VOND_STRING *result, bool with_extension);

// Colours and logos for the teams of every league (with only_new, only
// those that ask for one), then each league's logo.
void create_team_logos(DATABASE *database, bool only_new);
// White on blue when the league has no colours, then its logo: supplied
// when found, else generated.
void ensure_league_colors_and_logo(DATABASE *database, LEAGUE *league);

// A supplied logo for the team or league, installed under its canonical
// name in the game's logo folder with its sized copies; colours written in
// the file name are taken. custom_first searches the player's logo folder
// before the game's. False when none is found or it cannot be installed.
bool find_team_logo(DATABASE *database, TEAM *team, bool custom_first);
bool find_league_logo(DATABASE *database, LEAGUE *league);

// A logo drawn from a template picture (or discs without one), the team's
// or league's colours and a skin font, saved as its logo; false when it
// cannot be saved or no font is found.
bool create_random_team_logo(DATABASE *database, TEAM *team);
bool create_random_league_logo(DATABASE *database, LEAGUE *league);

// Writes the picture as a PNG logo file the way every logo is written;
// false when it cannot be.
bool save_logo_png_file(const IMAGE &picture, const FOLDER &folder, const char *file_name);
// The sized copies of the logo file that are missing, made from picture and
// added to cache (which loses every picture not 150 x 150); with
// delete_first the old copies go first. False when a copy is missing and
// cannot be made (no picture, or neither png nor jpg).
bool write_logo_files(DATABASE *database, const FOLDER &folder, const char *file_name, const IMAGE *picture,
                      OWNED_PTRARRAY<IMAGE> *cache, bool delete_first);
// The text sizes of the generators: a league's text grows by 10 from 10
// until it is 100 pixels wide (150 at most); a team's single letter is 100,
// a longer text grows by 5 from 10 until 130 pixels wide (150 at most).
int league_logo_text_size(uint8_t font, const char *text);
int team_logo_text_size(uint8_t font, const char *text);

// Deletes the sized copies of the logo file.
bool delete_sized_logo_files(const char *file_name, const FOLDER &folder);

// The colours a logo file name carries: tokens between "." and "_" of six
// hex digits (#RRGGBB) or nine decimal digits (three groups of 0 to 255).
// At most max_colours; returns how many.
int read_logo_name_colours(const char *file_name, uint32_t *colours, int max_colours);

// page_pieces.h - the pieces every report page shares: the head section,
// the league and team headers, the version line, and the letter list of
// the alphabetical indexes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

class CALENDAR_DATE;
class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;

// Where pages find the logos, relative to their own folder.
constexpr const char *REPORT_LEAGUE_LOGO_FOLDER = "../images/league_logos/";
constexpr const char *REPORT_TEAM_LOGO_FOLDER = "../images/team_logos/";

// A person's picture as a page one folder down names it: the pictures
// folder's file of that name when the site holds it, else the site's
// default picture (a file of its images folder), so no page shows a
// broken picture where faces were never drawn.
std::string person_picture_address(const char *file_name, const char *default_picture);

// The first link of the text taken out, its own text kept: a cell that
// would lead to a page no run writes.
void drop_first_link(std::string *text);
// Every link to the address taken out, each one's own text kept: the
// links a template makes from an empty id ("../teams/team_.html").
void drop_links_to(std::string *text, const std::string &address);
// A page header's club line ("League (ABBR) - Team, record") for a person
// with no club: its names would be empty ("() - ,"), so it says what he
// is instead.
void name_clubless_header_line(std::string *header);
// The header's club logo element (class "page_header_logo") taken out
// whole: for a person with no club it would be a blank square linking
// nowhere. The photo and text beside it keep their places in the row.
void drop_header_logo(std::string *header);

// Whether the pages written now may link the league's history section.
// Outside a report run they may: the game's browser writes a history page
// as it is opened. A run that does not write the section sets its leagues
// apart for as long as it runs.
bool report_history_written(int32_t league_id);
// The leagues the current run writes the history section of (null: the
// run is over, every league's may be linked again).
void set_report_history_leagues(const std::vector<int32_t> *league_ids);
// The same for the team pages: a run that leaves a league's teams out
// (a minor league's row unticked) names the leagues it writes them for.
bool report_team_pages_written(int32_t league_id);
void set_report_team_leagues(const std::vector<int32_t> *league_ids);
// And for the league pages: every live league of the run's set has them,
// ticked or not; a league outside the set has none.
bool report_league_pages_written(int32_t league_id);
void set_report_page_leagues(const std::vector<int32_t> *league_ids);

// "#RRGGBB" of a stored ARGB colour, the alpha byte dropped.
std::string report_colour_text(uint32_t colour);
// The contrast of two ARGB colours as the web's accessibility guidelines
// measure it: 1 (the same) to 21 (black and white).
double report_colour_contrast(uint32_t first, uint32_t second);
// Text read on a colour: the text colour where the pair reads (4.5:1 or
// more), else black or white, whichever reads better on the background.
constexpr double READABLE_CONTRAST = 4.5;
uint32_t report_readable_text_colour(uint32_t text, uint32_t background);
// TEAM_TITLE_FG_COLOR and TEAM_TITLE_BG_COLOR: a team title in the team's
// colours as a pair, its text readable on its background.
void set_team_title_colour_tokens(TEMPLATES_ENGINE *piece, const TEAM &team);
std::string report_upper_case(const char *text);
// The league's logo file: its own, else the name made from its abbreviation.
std::string league_logo_file(const LEAGUE &league);
// LEAGUE_LOGO_<size>, LEAGUE_ID, LEAGUE_ABBR, LEAGUE_NAME, LEAGUE_NAME_UPPER.
void set_league_identity_tokens(TEMPLATES_ENGINE *piece, const LEAGUE &league);

// "W-L" of the team's latest regular-season games of the league (null: the
// team's own), by the game's own league, so not its games elsewhere; at
// most ten, newest first by schedule order.
std::string last_ten_games_text(const TEAM &team, const LEAGUE *league);

// Pages written in the current report run; the run sets it to 0. It stops
// at its largest value rather than wrap.
extern uint32_t g_report_page_count;

// "HEAD_BITS" of the page = the filled head template; counts one page.
// False, counting nothing, without a page.
bool set_head_bits_token(TEMPLATES_ENGINE *page);

// "PAGE_HEADER_LEAGUE" of the page = the league header filled for the
// league (null: the application's current league) with the title. Nothing
// without a page or a league.
void set_league_page_header_token(TEMPLATES_ENGINE *page, const char *title, const LEAGUE *league);

// "PAGE_HEADER_TEAM" of the page = the team header with its data part: the
// standings line (place, record, magic number, last ten, runs, payroll)
// when standings is set, else the title. A given summary is emptied and
// receives the same data as one line of plain text.
void set_team_page_header_token(TEMPLATES_ENGINE *page, bool standings, const char *title,
                                TEAM *team, VOND_STRING *summary);

// "Monday, January 1st, 2024 - KVRN Baseball " and the build string.
VOND_STRING get_report_version_text();
// The same text for the moment given (the computer's clock, for the call
// above): kept from the last call and made again when the moment differs.
VOND_STRING report_version_text_at(const CALENDAR_DATE &now);

// Empties the list and fills it with "A" to "Z".
void make_letter_list(OWNED_PTRARRAY<VOND_STRING> *list);

// "PAGE_FOOTER" and "PAGE_BOTTOM_LINE" (with the version) of the page.
void set_page_footer_tokens(TEMPLATES_ENGINE *page);
// "PAGE_HEADER_HISTORY" of the page = the history header with the title
// and subtitle: the league's identity and colours when there is a league,
// and the second logo of the team (its colours replacing the league's), or
// else of the league; nothing of either without them.
void set_history_page_header_token(TEMPLATES_ENGINE *page, const LEAGUE *league, const TEAM *team,
                                   const char *title, const char *subtitle);
// "PAGE_HEADER_WIDE" of the page: the wide header with the title and the
// league (null: the application's current league; its abbreviation " "
// without one).
void set_page_header_wide_token(TEMPLATES_ENGINE *page, const char *title, const LEAGUE *league = nullptr);

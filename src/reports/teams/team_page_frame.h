// team_page_frame.h - the frame every team page of the league's website is
// written in: the file named first, the team checked, the page template
// with its head, colours, date and team header, the content, the footer
// and bottom line, the file written into the report tree's teams folder,
// and the templates freed afterwards unless they are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/vond_string.h"

class DATA_FILE;
class DATABASE;
class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;
class WORLD;

struct TEAM_REPORT_PAGE {
    std::string file_name;
    // The error box of a team id that names no team; null shows none.
    const char *wrong_team_message = nullptr;
    const char *template_name = "";
    // The page's TITLE (none when empty), and TITLE_UPPER with the flag.
    std::string title;
    bool sets_title_upper = false;
    // The team header: the standings line with the flag, else this title.
    std::string header_title;
    bool header_standings = false;
    // A streamed page writes its own pieces (the page template first, its
    // footer tokens on its last piece) into the run's file; the frame then
    // only closes the file.
    bool streamed = false;
};

// What the content of one page reads and fills.
struct TEAM_PAGE_RUN {
    DATABASE &database;
    WORLD &world;
    TEAM &team;
    LEAGUE &league;
    TEMPLATES_ENGINE &page;
    // The team header's line of plain text (name, then standings or title).
    VOND_STRING header_summary;
    // The open target file, for a streamed page.
    DATA_FILE *file = nullptr;
};
using TEAM_PAGE_CONTENT = std::function<void(TEAM_PAGE_RUN &run)>;

// The file name goes to the caller first. Without a league database
// nothing happens. A team id outside the teams, an empty slot or a team
// without its league shows the page's error box and leaves the template
// cache as it is; a file that cannot be made skips the page, the
// templates freed as after a written one. True when the file was written.
bool write_team_page(VOND_STRING *file_name, int32_t team_id, const TEAM_REPORT_PAGE &page,
                     const TEAM_PAGE_CONTENT &content);

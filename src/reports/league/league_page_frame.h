// league_page_frame.h - the frame every page of a league's present season
// is written in: the file named for the league, the league looked up, the
// page template with its head, header, footer and bottom line, the file
// written into the report tree's leagues folder, and the templates freed
// afterwards unless they are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class DATA_FILE;
class LEAGUE;
class TEMPLATES_ENGINE;

// "league_<id><suffix>".
std::string league_page_file_name(int32_t league_id, const char *suffix);

enum class LEAGUE_PAGE_HEADER {
    LEAGUE,   // the league page header (PAGE_HEADER_LEAGUE)
    WIDE,     // the wide header (PAGE_HEADER_WIDE), as the history entrance
};

struct LEAGUE_PAGE {
    std::string file_name;
    const char *template_name = "";
    std::string title;
    LEAGUE_PAGE_HEADER header = LEAGUE_PAGE_HEADER::LEAGUE;
    bool sets_league_name = true;   // the page's LEAGUE_NAME
};

// Fills the page's content tokens; the frame has set its head, header,
// TITLE and LEAGUE_NAME, and sets its footer and bottom line afterwards.
using LEAGUE_PAGE_CONTENT = std::function<void(LEAGUE &league, TEMPLATES_ENGINE &page)>;

// Writes the page of the league and gives its file name back, also when
// nothing was written: an unknown league, or a file that cannot be made.
std::string write_league_page(int32_t league_id, const LEAGUE_PAGE &page, const LEAGUE_PAGE_CONTENT &content);

// Pages written piece by piece into the open file: the page template is
// the head, written first once content has filled it; then the stream
// writes its pieces; then the foot template with the footer and bottom
// line.
using LEAGUE_PAGE_STREAM = std::function<void(LEAGUE &league, DATA_FILE &file)>;
std::string write_streamed_league_page(int32_t league_id, const LEAGUE_PAGE &page, const char *foot_template,
                                       const LEAGUE_PAGE_CONTENT &content, const LEAGUE_PAGE_STREAM &stream);

// A template of a league page, got as every league page gets them (kept in
// the cache, looked for in the league's templates first) with its values
// emptied.
TEMPLATES_ENGINE &league_page_template(const char *file_name);

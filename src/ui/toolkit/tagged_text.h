// tagged_text.h - TAGGED_TEXT, a text with in-text links of the form
// "<" label ":" kind "#" number ">" (kinds such as "page", "player",
// "team", "coach", "manager"), split into plain and link runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TAGGED_LINK {
    std::string kind;
    int32_t number = 0;
};

// A piece of the shown text: plain, or the label of links[link].
struct TAGGED_RUN {
    std::string text;
    int link = -1;
};

class TAGGED_TEXT {
public:
    // A "<" that does not open a well-formed link stays as it is.
    void set_text(const char *text);
    const std::string &source() const { return text; }
    // The text as shown: each link replaced by its label.
    std::string shown_text() const;
    const std::vector<TAGGED_RUN> &run_list() const { return runs; }
    const std::vector<TAGGED_LINK> &link_list() const { return links; }

private:
    std::string text;
    std::vector<TAGGED_RUN> runs;
    std::vector<TAGGED_LINK> links;
};

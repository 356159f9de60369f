// help_system.cpp - the help system's folders, conversions and topic lookup.
#include "browser/help/help_system.h"

#include <cstdio>
#include <memory>


namespace {

// Holds the process's one HELP_SYSTEM and answers topic lookups in both directions, ids to text
// and text to ids. help_system_construct makes the folders, reads the name conversions and fills
// the topic table, and puts the object into the slot only when all that is done. Until then, and
// after help_system_destroy, help_system gives null and find_help_topic gives false.
std::unique_ptr<HELP_SYSTEM> &system_slot()
{
    static std::unique_ptr<HELP_SYSTEM> slot;
    return slot;
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    // " a b " has its first kept character at 1 and its last at 3, so 3 - 1 + 1 = 3 characters
    // remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

constexpr size_t CONVERSION_LINE_LIMIT = 1024;

}   // namespace

std::string HELP_SYSTEM::topic_text(int32_t topic, int32_t sub_topic) const
{
    for (const HELP_TOPIC &entry : topics) {
        if (entry.id != topic)
            continue;
        for (const HELP_TOPIC &child : entry.children)
            if (child.id == sub_topic)
                return entry.name + "." + child.name;
        // A known topic with an unknown sub-topic, -1 for instance, gives the topic's name alone.
        return entry.name;
    }
    return "";
}

void HELP_SYSTEM::find_topic(const std::string &text, int32_t *topic, int32_t *sub_topic) const
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // Takes at most two non-empty pieces, so "team_page.roster.html" yields "team_page" and
    // "roster" and the rest is ignored.
    while (start <= text.size() && pieces.size() < 2) {
        size_t dot = text.find('.', start);
        if (dot == std::string::npos)
            dot = text.size();
        if (dot > start)
            pieces.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    if (pieces.empty())
        return;
    for (const HELP_TOPIC &entry : topics) {
        if (entry.name != pieces[0])
            continue;
        *topic = entry.id;
        if (pieces.size() > 1)
            for (const HELP_TOPIC &child : entry.children)
                if (child.name == pieces[1]) {
                    *sub_topic = child.id;
                    break;
                }
        // The first topic of that name settles the search, even when its sub-topic was not found.
        return;
    }
}

std::vector<PAGE_NAME_CONVERSION> read_page_name_conversions(const FOLDER &folder, const char *file_name)
{
    std::vector<PAGE_NAME_CONVERSION> conversions;
    FILE *file = folder.open_file("rb", file_name);
    if (!file)
        return conversions;
    std::string line;
    // Splits at the first tab; further tabs between words stay inside the second name. Trimming
    // also removes the carriage return of a Windows line end.
    const auto take = [&] {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            PAGE_NAME_CONVERSION entry{trimmed(line.substr(0, tab)), trimmed(line.substr(tab + 1))};
            if (!entry.asked.empty() && !entry.used.empty())
                conversions.push_back(std::move(entry));
        }
        line.clear();
    };
    // Set by the 1025th character of a line and kept until the line ends, so an overlong line is
    // dropped whole and not taken as a cut-off name.
    bool too_long = false;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\n') {
            if (!too_long)
                take();
            line.clear();
            too_long = false;
        } else if (line.size() < CONVERSION_LINE_LIMIT) {
            line += static_cast<char>(c);
        } else {
            too_long = true;   // a longer line is no conversion
        }
    }
    // The last line may end without a line feed; after a final line feed, line is empty and take
    // adds nothing.
    if (!too_long)
        take();
    std::fclose(file);
    return conversions;
}

HELP_SYSTEM *help_system()
{
    return system_slot().get();
}

bool help_system_construct()
{
    auto made = std::make_unique<HELP_SYSTEM>();
    if (!made->help_folder.set_path("$MYCUSTDATA/help", true))
        return false;
    // Both start as copies of the help folder, since enter_subfolder then moves each one down from
    // there.
    made->templates_folder = made->help_folder;
    made->images_folder = made->help_folder;
    if (!made->templates_folder.enter_subfolder("templates", true) || !made->images_folder.enter_subfolder("kvrn13", true))
        return false;
    // These conversions are optional: without the folder the list stays empty and construction
    // goes on.
    FOLDER misc;
    if (misc.set_path("$MYCUSTDATA/misc"))
        made->conversions = read_page_name_conversions(misc, "conversions.txt");
    made->topics = make_help_topic_table();
    // Comes last, so a failure above leaves the slot as it was.
    system_slot() = std::move(made);
    return true;
}

void help_system_destroy()
{
    system_slot().reset();
}

bool find_help_topic(std::string *text, int32_t *topic, int32_t *sub_topic)
{
    const HELP_SYSTEM *help = help_system();
    if (!help)
        return false;
    if (!text->empty())
        help->find_topic(*text, topic, sub_topic);
    else
        *text = help->topic_text(*topic, *sub_topic);
    return true;
}

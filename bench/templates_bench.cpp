// templates_bench.cpp - the report engine's hot paths: a 14-token table
// line filled and rebuilt, as a page of a few hundred rows does (no
// allocation once warm), by names spelt at run time and by names hashed
// beforehand, appended in place to a page's table or handed over from a
// table of names, the load of a 50 KB page template, and a box score's
// filled page made into the UTF-8 text of its file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "platform/folder.h"
#include "reports/engine/page_encoding.h"
#include "reports/engine/templates_engine.h"
#include "scratch_home.h"

namespace {

constexpr const char *LINE_TOKENS[14] = {"Spacer", "Player_URL", "Player_Name", "Player_Position", "AB", "R", "H",
                                         "RBI", "BB", "K", "LOB", "AVG", "HR", "TRBI"};

std::string line_template()
{
    std::string text = "<tr>";
    for (const char *token : LINE_TOKENS)
        text += std::string("<td>[%") + token + "]</td>\n";
    return text + "</tr>\n";
}

void BM_LineTemplateFilledAndRebuilt(benchmark::State &state)
{
    const std::string text = line_template();
    TEMPLATES_ENGINE line;
    line.load_template_text("linescores_batting_line.tpl", text.data(), text.size());
    // Values of a box score's batting lines, as texts made beforehand.
    static const char *const NAMES[] = {"J. Smith", "R. O'Neil", "D. Alvarez-Castillo", "T. Wu"};
    static const char *const NUMBERS[] = {"0", "1", "2", "3", "4", "12", ".287", ".301", "104"};
    const auto fill = [&line](size_t row) {
        line.clear_token_values();
        line.set_token("Spacer", row % 3 ? "&#160;&#160; " : "");
        line.set_text_token("Player_URL", "player_1234.html");
        line.set_text_token("Player_Name", NAMES[row % 4]);
        line.set_text_token("Player_Position", "SS");
        for (int i = 4; i < 14; ++i)
            line.set_token(LINE_TOKENS[i], NUMBERS[(row + i) % 9]);
        return line.get_template_text();
    };
    for (size_t row = 0; row < 16; ++row)
        benchmark::DoNotOptimize(fill(row));   // warm: every value at its largest
    size_t row = 0;
    const int64_t allocations_before = allocations_so_far();
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(row++));
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - allocations_before);
}
BENCHMARK(BM_LineTemplateFilledAndRebuilt)->Iterations(100000);

// One batting line's values set by names hashed by the compiler, as the box
// score writer sets them; the row picks among values of several lengths.
void set_hashed_line_values(TEMPLATES_ENGINE &line, size_t row)
{
    static const char *const NAMES[] = {"J. Smith", "R. O'Neil", "D. Alvarez-Castillo", "T. Wu"};
    static const std::string NUMBERS[] = {"0", "1", "2", "3", "4", "12", ".287", ".301", "104"};
    static constexpr TEMPLATE_TOKEN_NAME COUNTS[10] = {"AB"_token, "R"_token,  "H"_token,   "RBI"_token, "BB"_token,
                                                       "K"_token,  "LOB"_token, "AVG"_token, "HR"_token,  "TRBI"_token};
    line.set_token("Spacer"_token, row % 3 ? "&#160;&#160; " : "");
    line.set_text_token("Player_URL"_token, "player_1234.html");
    line.set_text_token("Player_Name"_token, NAMES[row % 4]);
    line.set_text_token("Player_Position"_token, "SS");
    for (int i = 0; i < 10; ++i)
        line.set_token(COUNTS[i], NUMBERS[(row + i + 4) % 9]);
}

// The same line filled as the box score writer fills it: names hashed by
// the compiler, values of known length.
void BM_LineTemplateFilledByHashedNames(benchmark::State &state)
{
    const std::string text = line_template();
    TEMPLATES_ENGINE line;
    line.load_template_text("linescores_batting_line.tpl", text.data(), text.size());
    const auto fill = [&line](size_t row) {
        line.clear_token_values();
        set_hashed_line_values(line, row);
        return line.get_template_text();
    };
    for (size_t row = 0; row < 16; ++row)
        benchmark::DoNotOptimize(fill(row));
    size_t row = 0;
    const int64_t allocations_before = allocations_so_far();
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(row++));
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - allocations_before);
}
BENCHMARK(BM_LineTemplateFilledByHashedNames)->Iterations(100000);

// The same line appended to a page's table as the box score writer puts
// its pieces together: filled by hashed names, its text put straight into
// the table and its values emptied on the way; a table of 30 rows.
void BM_LineTemplateAppendedInPlace(benchmark::State &state)
{
    const std::string text = line_template();
    TEMPLATES_ENGINE line;
    line.load_template_text("linescores_batting_line.tpl", text.data(), text.size());
    std::string table;
    const auto append = [&line, &table](size_t row) {
        if (row % 30 == 0)
            table.clear();
        set_hashed_line_values(line, row);
        line.append_filled_text_and_clear(&table);
        return table.size();
    };
    for (size_t row = 0; row < 30; ++row)
        benchmark::DoNotOptimize(append(row));
    size_t row = 0;
    const int64_t allocations_before = allocations_so_far();
    for (auto _ : state)
        benchmark::DoNotOptimize(append(row++));
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - allocations_before);
}
BENCHMARK(BM_LineTemplateAppendedInPlace)->Iterations(100000);

// The same rows appended as the box score writer now appends them: the
// names set as texts, every other value handed over from a table of names
// whose slots the line finds once.
void BM_LineTemplateAppendedFromATable(benchmark::State &state)
{
    static const char *const NAMES[] = {"J. Smith", "R. O'Neil", "D. Alvarez-Castillo", "T. Wu"};
    static const std::string_view NUMBERS[] = {"0", "1", "2", "3", "4", "12", ".287", ".301", "104"};
    static constexpr TEMPLATE_TOKEN_NAME VALUE_NAMES[12] = {
        "Spacer"_token, "Player_Position"_token, "AB"_token, "R"_token,   "H"_token,  "RBI"_token,
        "BB"_token,     "K"_token,               "LOB"_token, "AVG"_token, "HR"_token, "TRBI"_token};
    const std::string text = line_template();
    TEMPLATES_ENGINE line;
    line.load_template_text("linescores_batting_line.tpl", text.data(), text.size());
    std::string table;
    const auto append = [&line, &table](size_t row) {
        if (row % 30 == 0)
            table.clear();
        line.set_text_token("Player_URL"_token, "player_1234.html");
        line.set_text_token("Player_Name"_token, NAMES[row % 4]);
        std::string_view values[12] = {row % 3 ? "&#160;&#160; " : "", "SS"};
        for (int i = 0; i < 10; ++i)
            values[i + 2] = NUMBERS[(row + i + 4) % 9];
        line.append_filled_with(VALUE_NAMES, values, 12, &table);
        return table.size();
    };
    for (size_t row = 0; row < 30; ++row)
        benchmark::DoNotOptimize(append(row));
    size_t row = 0;
    const int64_t allocations_before = allocations_so_far();
    for (auto _ : state)
        benchmark::DoNotOptimize(append(row++));
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - allocations_before);
}
BENCHMARK(BM_LineTemplateAppendedFromATable)->Iterations(100000);

void BM_LoadFiftyKilobyteTemplate(benchmark::State &state)
{
    use_scratch_home();
    std::string text = "<!DOCTYPE html>\n<html>\n<head>[%HEAD_BITS]</head>\n<body>\n";
    // 70 tokens spread over the rows: a template holds at most 75.
    int tokens = 0;
    for (int row = 0; text.size() < 50 * 1024; ++row) {
        const bool has_token = row % 8 == 0 && tokens < 70;
        const std::string cell = has_token ? "[%ROW" + std::to_string(tokens++) + "]" : std::to_string(row);
        text += "<tr>\n    <td class=\"cell\">" + cell + "</td>\n    <td>text " + std::to_string(row) + "</td>\n</tr>\n";
    }
    FOLDER folder;
    folder.set_path("$MYCUSTDATA/templates", true);
    if (FILE *out = folder.open_file("wb", "big.tpl")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    app_state.compress_report_html = state.range(0) != 0;
    for (auto _ : state) {
        TEMPLATES_ENGINE engine;
        benchmark::DoNotOptimize(engine.load_template_file("big.tpl"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    app_state.compress_report_html = true;
}
BENCHMARK(BM_LoadFiftyKilobyteTemplate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// About 30 KB of table rows, a few names with letters beyond ASCII and an
// old declaration of the 8-bit encoding, as a filled box score page is.
void BM_BoxScorePageFileText(benchmark::State &state)
{
    std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
                       "</head><body><table class=\"data\" width=\"100%\">";
    for (int row = 0; page.size() < 30 * 1024; ++row)
        page += "<tr><td class=\"dl\"><a href=\"../players/player_" + std::to_string(1000 + row) + ".html\">"
              + (row % 9 == 0 ? "J. Pe\xF1" "a" : "T. Smith") + "</a> SS</td><td class=\"dc\">" + std::to_string(row % 5)
              + "</td><td class=\"dc\">.287</td></tr>";
    page += "</table></body></html>";
    for (auto _ : state)
        benchmark::DoNotOptimize(page_file_text(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_BoxScorePageFileText)->Unit(benchmark::kMicrosecond);

} // namespace

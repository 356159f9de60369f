// draft_files.h - a draft run outside the game: its order and pool written
// to comma-separated files in the league's import and export folder, and
// the filled-in order read back as picks.
#pragma once

#include <string>
#include <vector>

#include "ai/drafts/picks.h"

class DRAFT;
class TEXT_FILE;

constexpr const char *DRAFT_ORDER_FILE = "draft.csv";
constexpr const char *DRAFT_POOL_FILE = "draft_eligible_players.csv";
constexpr int DRAFT_FILE_LINE_BUFFER = 4096;

// Writes both files; the text says what was written or what failed.
std::string export_draft_files(DRAFT *draft);

// Makes the listed picks of the order file. With auto_complete_rest the
// computer makes the listed picks left open or refused and then the rest
// of the draft; without it the draft ends. The text tells the outcome.
std::string import_draft_file(DRAFT *draft, bool auto_complete_rest);

// The pick lines of an order file, in file order: comment lines ("/"),
// lines of fewer than five fields and lines without a team are passed
// over, and a line too long for the line buffer is passed over whole.
void read_draft_file_picks(TEXT_FILE *file, std::vector<DRAFT_FILE_PICK> *picks);

// reports.h - what the engine calls of the report engine: the box score
// page of a game. The report engine installs its writer at start-up;
// until then no page is written.
#pragma once

class FOLDER;
class GAME;

struct ENGINE_REPORTS_LINK {
    // Writes the page file_name into folder; true when it was written.
    bool (*write_boxscores)(const char *file_name, const FOLDER &folder, GAME *game) = nullptr;
};

const ENGINE_REPORTS_LINK &engine_reports_link();
void set_engine_reports_link(const ENGINE_REPORTS_LINK &link);

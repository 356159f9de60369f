// report_upload_bench.cpp - the season bench league's website after a
// month, written at report level 1, sent file by file to the loopback FTP
// server of the build tree (scripts/services start): files per second and
// failed files; then the plain and the PHP archive of the same list, their
// seconds. Skipped without the server.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/reports/report_transfer.h"
#include "platform/folder.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
#include "reports/reports_links.h"
#include "scratch_home.h"
#include "season_league.h"
#include "site_report_run.h"
#include "utilities/folder_copy.h"
#include "utilities/txt_file_cache.h"

namespace {

// Builds a seeded league, plays thirty days, writes its website once and then times sending that
// site through REPORT_TRANSFER. Building, playing and writing all come before the measured loop,
// so they stay out of the upload figures. The account details go into the world's report_upload
// before the first transfer is made. The two archives are timed once each after the loop.
constexpr int MONTH_OF_DAYS = 30;

// build/services/ftp-default.env beside this program's bench folder.
std::map<std::string, std::string> ftp_service()
{
    std::map<std::string, std::string> values;
    // The link names the running program itself, so the result does not depend on the folder the
    // bench is started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // Three parent_path() calls drop the program's name and two folders: /a/b/c/program leads to
    // /a/services/ftp-default.env. If the file can't be opened, the loop below reads nothing and
    // the map stays empty.
    std::ifstream file(program.parent_path().parent_path().parent_path() / "services" / "ftp-default.env");
    // Splits at the first '=' only, so "A=b=c" stores "b=c" under "A". Lines without one are
    // skipped, and a repeated name keeps its last value.
    for (std::string line; std::getline(file, line);)
        if (const size_t equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

double seconds_of(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FileByFileToLoopback(benchmark::State &state)
{
    std::map<std::string, std::string> service = ftp_service();
    // operator[] gives an empty string for an absent name, so a missing file and a missing port
    // both end here, before the costly league is built.
    if (service["KVRN_FTP_PORT"].empty()) {
        state.SkipWithError("no loopback FTP server (scripts/services start)");
        return;
    }
    use_scratch_home();
    install_game_engine();
    install_reports();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    if (!app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "ReportUploadBench.lg");
    league->make_folder();
    league->play_season(MONTH_OF_DAYS);
    REPORTS_SET set;
    if (!site_report_run::write_whole_site(&set, 1)) {
        state.SkipWithError("the report run did not end normally");
        return;
    }
    // The process id keeps two benches running at once out of each other's remote folder.
    const std::string area = "report_upload_bench_" + std::to_string(getpid());
    FTP_SETTINGS &account = league->world().report_upload;
    account.host = service["KVRN_FTP_HOST"].c_str();
    account.user_name = service["KVRN_FTP_USER"].c_str();
    account.password = service["KVRN_FTP_PASSWORD"].c_str();
    account.port = std::stoi(service["KVRN_FTP_PORT"]);
    account.mode = FTP_SETTINGS::MODE_PASSIVE;
    account.remote_path = ("/" + area).c_str();

    int32_t files = 0, failed = 0;
    double seconds = 0;
    for (auto _ : state) {
        REPORT_TRANSFER transfer(site_report_run::SET_NAME);
        transfer.unattended = true;
        seconds += seconds_of([&] {
            // This return leaves only the timed lambda; the counts and counters below are still
            // taken.
            if (!transfer.start_upload())
                return;
            while (transfer.uploading)
                transfer.upload_next_file();
        });
        files += transfer.uploaded_count;
        failed += transfer.failed_count;
    }
    state.counters["files_listed"] = set.listed_count;
    state.counters["files_uploaded"] = files;
    state.counters["files_failed"] = failed;
    // With no time measured the rate is left out instead of dividing by zero.
    if (seconds > 0)
        state.counters["files_per_s"] = files / seconds;

    REPORT_TRANSFER archives(site_report_run::SET_NAME);
    archives.unattended = true;
    state.counters["plain_archive_s"] = seconds_of([&] { archives.create_archive(); });
    state.counters["php_archive_s"] = seconds_of([&] { archives.create_php_archive(); });
    std::filesystem::remove_all(service["KVRN_FTP_ROOT"] + "/" + area);
    // The league is destroyed while the text file cache and the templates it was played with still
    // exist.
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_FileByFileToLoopback)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// addon_install.h - one add-on from its server onto the disk: the archive
// fetched into the downloads folder with a progress dialog that can be
// cancelled, and unpacked into the folder its target placeholders name.
// An archive installs regular files and folders only, never outside the
// target, never with execute bits; nothing it holds is run.
#pragma once

#include <cstdint>
#include <string>

class ADDON_CATALOGUE;
class DATABASE;
class FOLDER;
struct ADDON_FILE;

// The folder and description a target names for the league (null: none);
// false, after its error box, when the folder is not there or the target
// is unknown. Nothing is made.
bool get_addon_target_folder(const char *target, const DATABASE *league, FOLDER *folder, std::string *description,
                             const char *target2);
// The shown text of the target ("League logos folder", ...).
const char *addon_target_text(const char *target, const char *target2);
// host / path / name, without doubled slashes.
std::string addon_download_address(const ADDON_FILE &file);
// The browser's address: every "\" a "/" and every run of "/" one.
std::string addon_browser_address(const ADDON_FILE &file);

// The download's progress callback: (-1, -1) resets its memory; true stops
// the transfer once the user confirmed a cancel.
bool addon_download_progress(int64_t size, int32_t percent);
// The archive into the downloads folder; sets downloaded (and clears
// installed on failure), shows its own messages, leaves no partial file.
void download_addon_file(ADDON_CATALOGUE *catalogue, ADDON_FILE *file);
// True when files were installed; then the add-on is marked installed.
bool install_addon_file(ADDON_CATALOGUE *catalogue, ADDON_FILE *file);

// online.cpp - the defaults of the online leagues link.
#include "model/links/online.h"

namespace {

// This one stub answers three members: there is no engine, none can be made, and a run of uploads
// does not succeed.
bool no_engine() { return false; }
void no_settings(const FTP_SETTINGS &, const char *) {}
void no_file(const FOLDER &, const char *, const char *) {}
void no_reset() {}

// no_engine stands in the first, second and fifth slots, so a change in the struct's member order
// could still compile here and needs a check by hand.
constexpr ONLINE_UPLOAD_LINK DEFAULT_UPLOAD_LINK = {no_engine, no_engine, no_settings, no_file,
                                                    no_engine, no_reset};

} // namespace

ONLINE_UPLOAD_LINK online_upload_link = DEFAULT_UPLOAD_LINK;

void install_online_upload_link(const ONLINE_UPLOAD_LINK *link)
{
    // A null link becomes an empty one with null members, so one path serves both cases. Working
    // from a copy also lets a caller pass the live link itself.
    const ONLINE_UPLOAD_LINK given = link ? *link : ONLINE_UPLOAD_LINK{};
    const ONLINE_UPLOAD_LINK &d = DEFAULT_UPLOAD_LINK;
    ONLINE_UPLOAD_LINK &to = online_upload_link;
    // Each member falls back to its default and not to the function installed before, so a second
    // install does not add to the first.
    to.has_upload_engine = given.has_upload_engine ? given.has_upload_engine : d.has_upload_engine;
    to.create_upload_engine =
        given.create_upload_engine ? given.create_upload_engine : d.create_upload_engine;
    to.load_upload_settings =
        given.load_upload_settings ? given.load_upload_settings : d.load_upload_settings;
    to.add_upload_file = given.add_upload_file ? given.add_upload_file : d.add_upload_file;
    to.run_uploads = given.run_uploads ? given.run_uploads : d.run_uploads;
    to.reset_upload_engine = given.reset_upload_engine ? given.reset_upload_engine : d.reset_upload_engine;
}

// online_reply_fuzz.cpp - arbitrary bytes as a league server reply: the
// parser either fails or fills the interface with records it may list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/server/online_league_interface.h"
#include "online/server/online_reply_parser.h"
#include "utilities/program_log.h"

namespace {

// Hands each input to the league reply parser, with message boxes answered by a stub, then walks
// the worlds and team data left in the interface and aborts on a bad record. The parser's result
// is ignored, so a rejected reply has to pass the same checks.
int answer_online_reply_box(const MSGBOX_REQUEST &request)
{
    return msgbox_default_answer(request.kind);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The shift binds before the comparison, so the limit is 1048576 bytes, which also keeps the
    // size within int32_t below.
    if (size > 1 << 20)
        return 0;
    set_msgbox_presenter(answer_online_reply_box);
    const std::string reply(reinterpret_cast<const char *>(data), size);
    ONLINE_LEAGUE_INTERFACE interface;
    {
        ONLINE_LEAGUE_INTERFACE_PARSER parser(&interface);
        parser.parse_reply(reply.c_str(), int32_t(reply.size()));
    }
    for (int32_t i = 0; i < interface.worlds.count(); ++i) {
        const ONLINE_WORLD_INFO *world = interface.worlds.get(i);
        if (!world || world->worldid <= 0 || world->title.is_empty() || world->single)
            std::abort();
        for (int32_t j = 0; j < world->teams.count(); ++j)
            if (world->teams.get(j)->datteamid < 1 || world->teams.get(j)->name.is_empty())
                std::abort();
    }
    for (int32_t i = 0; i < interface.team_data.count(); ++i)
        if (interface.team_data.get(i)->datteamid <= 0)
            std::abort();
    // A world marked single may appear only here; the loop above aborts on one in the list.
    if (interface.single_world && !interface.single_world->single)
        std::abort();
    (void)mask_reply_secrets(reply);
    set_msgbox_presenter(nullptr);
    return 0;
}

// radio_fixture.h - a watched game of the fixture league told with the
// shipped texts, each category text marked with its category so that a test
// reads "#292" for it; fixed phrases stay as they are written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commentary_fixture.h"
#include "engine/game_replay.h"
#include "engine/texts/text_handlers.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

class RadioFixture : public CommentaryFixture {
protected:
    explicit RadioFixture(const std::string &text_folder = source_data_folder())
    {
        install_text_handlers();
        kept_engine = text_engine;
        FOLDER folder;
        EXPECT_TRUE(folder.set_from_existing_path(text_folder.c_str()));
        // Loading shuffles every category with the generator: seeded, so a
        // test's texts do not hang on the tests that ran before it.
        set_game_random_seed(TEXT_ORDER_SEED);
        EXPECT_TRUE(engine.my_load_text_file(&folder));
        engine.add_debug_info = true;   // "[category-object] " before each text
        text_engine = &engine;
        watched();
        made->pitch = &pitch;
        made->batter = hitter(0);
    }
    ~RadioFixture() override
    {
        text_engine = kept_engine;
        remove_text_handlers();
    }

    // The lines written so far: "#id" for a category's text, a phrase as it is.
    std::vector<std::string> told() const
    {
        std::vector<std::string> lines;
        for (const std::string &line : pbp_lines())
            lines.push_back(marked(line));
        return lines;
    }
    static std::string marked(const std::string &line)
    {
        if (line.size() < 2 || line[0] != '[')
            return line;
        if (line.rfind("[-1-", 0) == 0)
            return "#396";   // the one category the debug mark writes as -1
        const size_t dash = line.find('-');
        return dash == std::string::npos ? line : "#" + line.substr(1, dash - 1);
    }
    // The sound ids of the cues on line i.
    std::vector<int> cues_of(int32_t i) const
    {
        std::vector<int> ids;
        const GAME_PBP *line = made->play_pbp_lines.get(i);
        for (int32_t c = 0; line && c < line->sounds.count(); ++c)
            ids.push_back(line->sounds.get(c)->sound_id);
        return ids;
    }
    // A fresh play from a seed. The generator's first draws after a small
    // seed are small too, so the seed is spread first.
    void fresh(uint32_t seed)
    {
        set_game_random_seed(seed * 2654435761u);
        clear_lines();
        made->play_sound_cues.clear_elements();
        made->toward_fielder_said = made->deep_drive_said = 0;
        made->commentary_play_kind = 0;
    }

    static constexpr uint32_t TEXT_ORDER_SEED = 1903;
    TEXT_ENGINE engine;
    TEXT_ENGINE *kept_engine = nullptr;
    GAME_PITCH pitch;
};

// storyline_trigger_recorder.h - records every storyline event the game
// routines fire, with its league and subjects, while it lives.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/links/news.h"

// Swaps the storyline trigger function for one that appends each event to a shared list, and puts
// the whole saved link back at the end. The list is emptied when a recorder starts, not when it
// ends, so the calls can still be read afterwards. League and subjects are kept as pointers, good
// only while those objects live.
struct RECORDED_STORYLINE_TRIGGER {
    STORYLINE_TRIGGER_EVENT event = STORYLINE_TRIGGER_EVENT::NOT_SET;
    const LEAGUE *league = nullptr;
    std::array<STORYLINE_SUBJECT_PAIR, 3> subjects{};

    // The event, then the type of each given subject, as numbers.
    std::vector<int32_t> event_and_types() const
    {
        std::vector<int32_t> numbers{static_cast<int32_t>(event)};
        // Subjects without an object are skipped, so positions close up: with only the first and
        // third given, the result is the event, the first type and the third type. object(index)
        // keeps the original places 0 to 2.
        for (const STORYLINE_SUBJECT_PAIR &pair : subjects) {
            if (pair.object)
                numbers.push_back(static_cast<int32_t>(pair.type));
        }
        return numbers;
    }
    const void *object(size_t index) const { return subjects[index].object; }
};

class STORYLINE_TRIGGER_RECORDER {
public:
    STORYLINE_TRIGGER_RECORDER() : kept(storyline_trigger_link)
    {
        calls().clear();
        storyline_trigger_link.trigger_storyline_event = record;
    }
    ~STORYLINE_TRIGGER_RECORDER() { storyline_trigger_link = kept; }
    STORYLINE_TRIGGER_RECORDER(const STORYLINE_TRIGGER_RECORDER &) = delete;
    STORYLINE_TRIGGER_RECORDER &operator=(const STORYLINE_TRIGGER_RECORDER &) = delete;

    static std::vector<RECORDED_STORYLINE_TRIGGER> &calls()
    {
        static std::vector<RECORDED_STORYLINE_TRIGGER> list;
        return list;
    }
    // The calls of one event only.
    static std::vector<RECORDED_STORYLINE_TRIGGER> of(STORYLINE_TRIGGER_EVENT event)
    {
        std::vector<RECORDED_STORYLINE_TRIGGER> found;
        for (const RECORDED_STORYLINE_TRIGGER &call : calls()) {
            if (call.event == event)
                found.push_back(call);
        }
        return found;
    }

private:
    // Static, as it runs without a recorder object and reaches the list through calls(). The
    // firing routine gets false for every event.
    static bool record(STORYLINE_TRIGGER_EVENT event, DATABASE *, const LEAGUE *league, STORYLINE_SUBJECT_PAIR first,
                       STORYLINE_SUBJECT_PAIR second, STORYLINE_SUBJECT_PAIR third)
    {
        calls().push_back({event, league, {first, second, third}});
        return false;
    }

    STORYLINE_TRIGGER_LINK kept;
};

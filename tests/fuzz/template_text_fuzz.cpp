// template_text_fuzz.cpp - a report template's text on arbitrary bytes: the
// first byte picks the load options and the debug frames, the rest is the
// file. Every token is filled, pictures too; the filled text stays within
// the file, its values and the frames, and clearing gives the empty one.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "reports/engine/templates_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t options = data[0];
    app_state.compress_report_html = (options & 1) != 0;
    app_state.debug_report_templates = (options & 8) != 0;
    TEMPLATES_ENGINE engine;
    engine.compress_flag = (options & 2) != 0;
    engine.cr_flag = (options & 4) != 0;
    const char *text = reinterpret_cast<const char *>(data + 1);
    const bool loaded = engine.load_template_text("fuzz.tpl", text, size - 1);
    if (engine.token_count() > TEMPLATE_TOKEN_LIMIT || (!loaded && engine.token_count() != 0))
        __builtin_trap();

    const std::string empty_text = engine.get_template_text();
    if (empty_text.size() > size + 64)
        __builtin_trap();   // nothing set: never more than the file and the frames
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < engine.token_count(); ++i)
            engine.set_text_token(engine.token_name(i), round ? "<&>" : "value");
        engine.set_image_token("f/", round ? "" : "logo.png", "LOGO_");
        const size_t filled = std::strlen(engine.get_template_text());
        if (filled > empty_text.size() + 64 * static_cast<size_t>(engine.token_count()) + 64)
            __builtin_trap();
        engine.clear_token_values();
        if (engine.get_template_text() != empty_text)
            __builtin_trap();   // cleared values give the empty filling again
    }
    app_state.compress_report_html = true;
    app_state.debug_report_templates = false;
    return 0;
}

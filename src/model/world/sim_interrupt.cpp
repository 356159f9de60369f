// sim_interrupt.cpp - the one simulation interrupt of the process.
#include "model/world/sim_interrupt.h"

#include <utility>

namespace {

SIM_INTERRUPT &the_interrupt()
{
    // Built on the first call, so even a request during static initialisation finds a constructed
    // record.
    static SIM_INTERRUPT interrupt;
    return interrupt;
}

} // namespace

void request_sim_interrupt(bool raise, VOND_STRING message, int32_t page, int32_t page_argument)
{
    SIM_INTERRUPT &interrupt = the_interrupt();
    if (raise == interrupt.raised)
        return;
    interrupt.raised = raise;
    interrupt.message = std::move(message);
    interrupt.page = page;
    // Raised with 5, then lowered with 0, page_argument still reads 5.
    if (raise)
        interrupt.page_argument = page_argument;
}

// The reference stays live: a later accepted request changes what its holder sees.
const SIM_INTERRUPT &get_sim_interrupt()
{
    return the_interrupt();
}

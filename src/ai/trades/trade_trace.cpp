// trade_trace.cpp - the trade valuation's debug stream.
#include "ai/trades/trade_trace.h"

#include "platform/debug_stream.h"

DEBUG_STREAM &trade_trace()
{
    static DEBUG_STREAM stream("Trade AI");
    return stream;
}

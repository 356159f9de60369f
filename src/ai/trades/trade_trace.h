// trade_trace.h - the trade valuation's trace: each strength's chosen
// players and credits, silent unless its settings switch it on.
#pragma once

class DEBUG_STREAM;

// The "Trade AI" debug stream, made on first use.
DEBUG_STREAM &trade_trace();

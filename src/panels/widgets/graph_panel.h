// graph_panel.h - GRAPH_PANEL, a titled bar chart of labelled values: a
// value axis of ten grid lines with short labels, one bar per entry with
// its value as tooltip and the names under the bars; plain amounts
// (optionally money), ratios (red below one half, green from it) or pairs
// of touching bars.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/toolkit/screen_object.h"

class WM_SCRIPT;

struct GRAPH_ENTRY {
    double ratio = 0;      // in 0..1; one above 0 puts the graph in ratio mode
    int64_t amount = 0;    // in ratio mode the build sets it to the ratio x 1000
    VOND_STRING label;     // the name under the bar
};

class GRAPH_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent; the entries (GRAPH_ENTRY pointers)
    // stay the caller's and must outlive the panel.
    GRAPH_PANEL(WM_CALLBACK owner_callback, intptr_t user_data, int x1, int y1, int x2, int y2,
                PTRARRAY *entries, bool money, bool paired, intptr_t extra, VOND_STRING title);
    ~GRAPH_PANEL() override;

    // A new size rebuilds the chart.
    void resize(int new_width, int new_height, bool children_too) override;
    // Deletes every object of the chart and makes it again from the entries.
    void build();

    // The plot's objects, for the callers' checks: bars from the last entry
    // to the first, the grid labels from the lowest up.
    WM_SCRIPT *get_plot() const { return plot; }
    int32_t get_axis_maximum() const { return axis_maximum; }

    PTRARRAY *entries = nullptr;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint8_t money = 0;
    uint8_t paired = 0;
    VOND_STRING title;
    uint8_t spare = 0;
    WM_SCRIPT *background = nullptr;

private:
    void build_grid(int plot_width, int plot_height, bool ratio_mode);
    void build_bars(int plot_width, int plot_height, bool ratio_mode);

    WM_SCRIPT *plot = nullptr;
    int32_t axis_maximum = 0;
};

// The top of the value axis for the largest amount: the next multiple of
// five steps above it, the step growing with the amount; 0 for 0.
int32_t graph_axis_maximum(double largest_amount);

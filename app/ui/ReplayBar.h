#pragma once
// ReplayBar: the replay viewer's strip along the bottom of the window, drawn over the run: the
// play/pause button, the four speeds, the seek bar (the part played filled, a knob where the
// replay stands, the time and the run's length beside it) and, while a seek runs, its progress.
// The layout is plain rectangles in window pixels (top-left origin), so what a click hits is
// worked out and tested headless; Paint adds the strip to the widget draw list.

#include "app/ui/GlyphAtlas.h"
#include "engine/core/Math.h"

#include <imgui/imgui.h>

#include <array>
#include <string>

namespace arena::app {

class ReplayBar {
public:
    /// What the bar shows.
    struct View {
        std::string title;
        bool paused = false;
        double speed = 1;
        double position = 0, duration = 0;
        bool seeking = false;
        double seekProgress = 1;
    };
    /// What a click at a point means.
    struct Hit {
        enum class Region { None, PlayPause, Speed, Track } region = Region::None;
        double speed = 0;    ///< Speed: the speed clicked
        double seconds = 0;  ///< Track: the moment under the pointer
    };
    struct Box {
        ImVec2 min, max;
        bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    };

    /// Strip height in pixels at a window height of 720 (scaled with the window).
    static constexpr float kHeight = 64;

    /// Lays the bar out for a `width` x `height` window.
    void Layout(int width, int height);
    Hit HitAt(Vector2 pixel, double duration) const;
    /// The moment of the track under `x` (dragging past either end holds there).
    double SecondsAt(float x, double duration) const;
    void Paint(ImDrawList& list, GlyphAtlas& atlas, const View& view) const;

    const Box& track() const { return track_; }
    const Box& playPause() const { return play_; }
    const Box& speedBox(int i) const { return speeds_[std::size_t(i)]; }

    /// "mm:ss" of a run time.
    static std::string Clock(double seconds);
    /// "0.5×", "2×".
    static std::string SpeedLabel(double speed);

private:
    void PaintIcon(ImDrawList& list, GlyphAtlas& atlas, unsigned icon, const Box& box) const;
    void PaintTrack(ImDrawList& list, const View& view) const;

    float scale_ = 1;
    Box strip_, play_, track_, time_, title_;
    std::array<Box, 4> speeds_;
};

}  // namespace arena::app

/*
 * Works out the bar's rectangles in Layout and keeps them; drawing and click tests then read the
 * same boxes, so the bar responds where it is seen. Layout must run before HitAt, SecondsAt or
 * Paint, and again when the window size changes. Paint shows the View its caller hands in and
 * HitAt only reports what was clicked, so acting on a click is left to the caller. Speed boxes and
 * ReplayTransport::kSpeeds are paired by index and must keep the same order.
 */
#include "app/ui/ReplayBar.h"

#include "app/replay/ReplayTransport.h"
#include "app/ui/MaterialIcons.h"

#include <fmt/format.h>
#include <imgui/imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace arena::app {
namespace {

// The game's panel colours: a dark glass strip, warm gold for what is active.
constexpr ImU32 kStrip = IM_COL32(14, 20, 30, 210);
constexpr ImU32 kGold = IM_COL32(255, 200, 70, 255);
constexpr ImU32 kPale = IM_COL32(235, 238, 245, 255);
constexpr ImU32 kDim = IM_COL32(150, 160, 178, 255);
constexpr ImU32 kTrack = IM_COL32(70, 80, 100, 255);

ReplayBar::Box Rect(float x0, float y0, float x1, float y1) {
    return {ImVec2(x0, y0), ImVec2(x1, y1)};
}

}  // namespace

// Buttons are placed from the left edge and the time from the right; the track gets what is left
// between them. At 1280x720 the scale is 1, the pad 14 and the buttons 36 high, so the speeds end
// at x 292, the time starts at 1116 and the track runs from 324 to 1102.
void ReplayBar::Layout(int width, int height) {
    scale_ = std::max(0.5f, float(height) / 720.0f);
    const float h = kHeight * scale_, w = float(width), top = float(height) - h;
    const float pad = 14 * scale_, button = h - 2 * pad;
    strip_ = Rect(0, top, w, float(height));
    play_ = Rect(pad, top + pad, pad + button, top + pad + button);
    float x = play_.max.x + pad;
    for (Box& s : speeds_) {
        s = Rect(x, top + pad, x + 54 * scale_, top + pad + button);
        x = s.max.x + 4 * scale_;
    }
    time_ = Rect(w - pad - 150 * scale_, top + pad, w - pad, top + pad + button);
    track_ = Rect(x + 2 * pad, top + h * 0.5f - 5 * scale_, time_.min.x - pad, top + h * 0.5f + 5 * scale_);
    title_ = Rect(pad, top - 34 * scale_, w - pad, top - 6 * scale_);
}

double ReplayBar::SecondsAt(float x, double duration) const {
    const float span = track_.max.x - track_.min.x;
    // In a very narrow window the track's ends can meet or cross; the result is then 0 instead of
    // a division by zero.
    return span > 0 ? std::clamp(double(x - track_.min.x) / span, 0.0, 1.0) * duration : 0;
}

ReplayBar::Hit ReplayBar::HitAt(Vector2 p, double duration) const {
    if (play_.Contains(p)) return {Hit::Region::PlayPause};
    for (std::size_t i = 0; i < speeds_.size(); ++i)
        if (speeds_[i].Contains(p)) return {Hit::Region::Speed, ReplayTransport::kSpeeds[i]};
    // The track is thin: the whole height of the strip over it takes the click.
    const Box reach = Rect(track_.min.x - 8 * scale_, strip_.min.y, track_.max.x + 8 * scale_, strip_.max.y);
    // The reach goes a little past both ends of the track, where SecondsAt clamps, so the exact
    // start and end of the run are easy to click.
    if (reach.Contains(p)) return {Hit::Region::Track, 0, SecondsAt(p.x, duration)};
    return {};
}

std::string ReplayBar::Clock(double seconds) {
    // The small nudge keeps rounding error from showing a second too few: 59.9999999995 reads
    // "01:00", not "00:59". Negative times count as 0.
    const long s = long(std::floor(std::max(0.0, seconds) + 1e-9));
    return fmt::format("{:02d}:{:02d}", s / 60, s % 60);
}

std::string ReplayBar::SpeedLabel(double speed) {
    return fmt::format("{}×", speed);
}

void ReplayBar::PaintIcon(ImDrawList& list, GlyphAtlas& atlas, unsigned icon, const Box& box) const {
    ImFont* font = atlas.icons();
    // Without the icon font or this glyph a gold dot marks the button, so it can still be found.
    if (!font || !font->FindGlyphNoFallback(ImWchar(icon))) {
        list.AddCircleFilled(ImVec2((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2),
                             (box.max.y - box.min.y) / 3, kGold);
        return;
    }
    const float size = box.max.y - box.min.y;
    char utf8[5] = {};
    ImTextCharToUtf8(utf8, icon);
    list.AddText(font, size, box.min, kGold, utf8);
}

void ReplayBar::PaintTrack(ImDrawList& list, const View& v) const {
    const float r = (track_.max.y - track_.min.y) / 2;
    list.AddRectFilled(track_.min, track_.max, kTrack, r);
    // An unknown or zero duration leaves the knob at the start; 30 s of 120 s puts it a quarter
    // along.
    const double share = v.duration > 0 ? std::clamp(v.position / v.duration, 0.0, 1.0) : 0;
    const float x = track_.min.x + float(share) * (track_.max.x - track_.min.x);
    list.AddRectFilled(track_.min, ImVec2(x, track_.max.y), kGold, r);
    list.AddCircleFilled(ImVec2(x, (track_.min.y + track_.max.y) / 2), r * 1.9f, kPale);
}

void ReplayBar::Paint(ImDrawList& list, GlyphAtlas& atlas, const View& v) const {
    const float em = 20 * scale_;
    list.AddRectFilled(strip_.min, strip_.max, kStrip);
    PaintIcon(list, atlas, MaterialIcons::CodePoint(v.paused ? "play_arrow" : "pause"), play_);
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        const Box& b = speeds_[i];
        // Exact comparison works for speeds taken from kSpeeds itself; another value would
        // highlight no box.
        const bool on = ReplayTransport::kSpeeds[i] == v.speed;
        if (on) list.AddRect(b.min, b.max, kGold, 6 * scale_, 0, 2 * scale_);
        const std::string label = SpeedLabel(ReplayTransport::kSpeeds[i]);
        atlas.Require(label);
        const ImVec2 size = atlas.font()->CalcTextSizeA(atlas.DrawSize(em), 1e9f, 0, label.c_str());
        list.AddText(atlas.font(), atlas.DrawSize(em),
                     ImVec2((b.min.x + b.max.x - size.x) / 2, (b.min.y + b.max.y - size.y) / 2),
                     on ? kGold : kDim, label.c_str());
    }
    PaintTrack(list, v);
    const std::string time = Clock(v.position) + " / " + Clock(v.duration);
    // While a seek runs its progress takes the place of the paused note, even if the replay is
    // paused; 0.42 shows as 42%.
    const std::string title = v.seeking ? fmt::format("{}　跳轉中… {:.0f}%", v.title, v.seekProgress * 100)
                                        : v.title + (v.paused ? "　已暫停" : "");
    for (const std::string* s : {&time, &title}) atlas.Require(*s);
    const float ts = atlas.DrawSize(em);
    list.AddText(atlas.font(), ts, ImVec2(time_.min.x, (time_.min.y + time_.max.y - ts) / 2), kPale, time.c_str());
    list.AddText(atlas.font(), ts, ImVec2(title_.min.x + 1, title_.min.y + 1), IM_COL32(0, 0, 0, 200), title.c_str());
    list.AddText(atlas.font(), ts, title_.min, kPale, title.c_str());
}

}  // namespace arena::app

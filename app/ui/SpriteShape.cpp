#include "app/ui/SpriteShape.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace arena::app {
namespace {

/// A round sprite (a joystick's ring and knob, a dot) by name.
bool IsRound(const AssetRef& sprite) {
    for (const char* word : {"Circle", "circle", "Knob", "knob", "Round", "round", "Joystick"})
        if (sprite.name.find(word) != std::string::npos) return true;
    return false;
}

/// A panel or button with rounded corners ("RoundedPanel", "RoundedButton") by name.
bool IsRoundedRect(const AssetRef& sprite) {
    return sprite.name.find("Rounded") != std::string::npos;
}

/// A health sprite (the HUD's heart and its backing) by name.
bool IsHeart(const AssetRef& sprite) {
    for (const char* word : {"Health", "Heart", "heart"})
        if (sprite.name.find(word) != std::string::npos) return true;
    return false;
}

/// The image's rectangle in the same local space as VisiblePolygon.
void Bounds(Image& image, Vector2& lo, Vector2& hi) {
    std::vector<Vector2> corners = image.VisiblePolygon();
    lo = hi = corners[0];
    for (const Vector2& p : corners) lo = glm::min(lo, p), hi = glm::max(hi, p);
}

/// The classic heart curve filling the rectangle, as a fan around a point inside it from which
/// every edge is seen (the curve's origin), closed back to its first edge point.
std::vector<Vector2> Heart(Image& image) {
    Vector2 lo, hi;
    Bounds(image, lo, hi);
    auto at = [&](float x, float y) {
        // The curve spans x -16..16 and y -17..11.92.
        return lo + (hi - lo) * Vector2((x + 16) / 32, (y + 17) / 28.923f);
    };
    std::vector<Vector2> out{at(0, 0)};
    for (int i = 0; i <= 64; ++i) {
        float t = float(i) / 64 * 6.2831853f;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back(at(x, y));
    }
    return out;
}

/// The rectangle as an ellipse of many points, in the same local space as VisiblePolygon.
std::vector<Vector2> Ellipse(Image& image) {
    Vector2 lo, hi;
    Bounds(image, lo, hi);
    Vector2 centre = (lo + hi) * 0.5f, radius = (hi - lo) * 0.5f;
    std::vector<Vector2> out;
    for (int i = 0; i < 48; ++i) {
        float a = float(i) / 48 * 6.2831853f;
        out.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
    }
    return out;
}

/// The rectangle with its corners rounded by a quarter circle of `radius` (held to half the
/// shorter side), in the same local space as VisiblePolygon.
std::vector<Vector2> RoundedRect(Image& image, float radius) {
    Vector2 lo, hi;
    Bounds(image, lo, hi);
    const float r = std::min({radius, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
    const Vector2 centres[4] = {{hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}};
    std::vector<Vector2> out{(lo + hi) * 0.5f};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 6; ++i) {
            const float a = (float(corner) + float(i) / 6) * 1.5707963f;
            out.push_back(centres[corner] + r * Vector2(std::cos(a), std::sin(a)));
        }
    out.push_back(out[1]);
    return out;
}

/// A weapon icon by name (the HUD's stock box shows the held weapon's).
bool IsWeapon(const AssetRef& sprite) {
    return sprite.name.find("Weapon") != std::string::npos ||
           sprite.name.find("Gun") != std::string::npos || sprite.name.rfind("Lottery_", 0) == 0;
}

/// A rectangle of the unit square (v up) mapped onto the image's rectangle.
std::vector<Vector2> Part(const Vector2& lo, const Vector2& hi, Vector2 a, Vector2 b) {
    auto at = [&](float u, float v) { return lo + (hi - lo) * Vector2(u, v); };
    return {at(a.x, a.y), at(b.x, a.y), at(b.x, b.y), at(a.x, b.y)};
}

/// A pistol facing right: barrel and slide along the top, the grip below its back end, the
/// trigger guard between; the parts do not overlap.
std::vector<std::vector<Vector2>> Pistol(Image& image) {
    Vector2 lo, hi;
    Bounds(image, lo, hi);
    return {Part(lo, hi, {0.08f, 0.58f}, {0.92f, 0.82f}),
            Part(lo, hi, {0.14f, 0.18f}, {0.38f, 0.58f}),
            Part(lo, hi, {0.38f, 0.44f}, {0.52f, 0.5f})};
}

}  // namespace

std::vector<std::vector<Vector2>> SpriteShape::Of(Image& image) {
    if (image.type != ImageType::Simple) return {image.VisiblePolygon()};
    if (IsRoundedRect(image.sprite)) return {RoundedRect(image, kCornerRadius)};
    if (IsRound(image.sprite)) return {Ellipse(image)};
    if (IsHeart(image.sprite)) return {Heart(image)};
    if (IsWeapon(image.sprite)) return Pistol(image);
    return {image.VisiblePolygon()};
}

}  // namespace arena::app

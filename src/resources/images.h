#pragma once
// The program's pictures, built into the library as PNG files: the icons
// "Kovabin" (the program), "Ancest" (ancestor chart) and "Tree" (descendant
// chart), the cursors "Clock1" to "Clock8" and the main window's "title".
#include <span>
#include <string_view>

namespace tav::res {

// The icon of the descendant chart window class "Familytree".
inline constexpr std::string_view kTreeIcon = "Tree";

// The clock cursors are 32x32 pixels and point with the middle of the face.
inline constexpr int kClockCursorSize = 32;
inline constexpr int kClockHotSpotX = 16;
inline constexpr int kClockHotSpotY = 16;

// The PNG bytes of the image called `name` (matched without regard to case),
// or an empty span when there is no such image.
std::span<const unsigned char> imageData(std::string_view name);

}  // namespace tav::res

#pragma once
// The font faces the machine offers, without a window system.
#include <string>

namespace tav {

// The first smoothly scalable serif face the machine has (then sans-serif,
// then monospace, then any scalable face) whose name fits a 31-byte face
// field; empty when there is none.
std::string scalableDefaultFace();

}  // namespace tav

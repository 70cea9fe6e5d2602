#pragma once

namespace tembrix::app {

// A rectangle in dialog units, as dialog templates give positions and sizes.
struct DialogRect {
    int x;
    int y;
    int width;
    int height;
};

}  // namespace tembrix::app

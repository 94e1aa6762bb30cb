// How far the display reaches in over a map from the screen's sides: the events' strip on the left and the column of
// buttons on the right, at their widest. What the map wants read whole keeps out from under them.
#pragma once

// From the left edge: the strip's panel stands 32 points in, 166 wide.
inline constexpr float kDisplayLeftPanel = 115;
// From the right edge: the column's centre stands 46 points in, and its widest button is 76 wide.
inline constexpr float kDisplayRightPanel = 84;

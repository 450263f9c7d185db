#pragma once

// Marks a test file to be run once more at device pixel ratio 1.5, where a
// logical pixel is no whole number of device pixels.
#define DRAVICON_ALSO_AT_RATIO_1_5

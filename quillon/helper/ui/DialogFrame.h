#pragma once
// The frame every framed dialog draws: slices of "Frame.png" around a tiled
// white client area, the title in Tahoma 11 on the left.
#include "widgets/SFSkinStyle.h"

void SetDialogFrameStyle(DialogStyle* style);

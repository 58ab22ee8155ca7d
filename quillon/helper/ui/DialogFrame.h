#pragma once
// The frame every framed dialog draws: slices of "Frame.png" around a tiled
// white client area, the title in Tahoma 11 on the left.
#include "widgets/SFDialog.h"
#include "widgets/SFSkinStyle.h"

void SetDialogFrameStyle(DialogStyle* style);

// A hidden framed dialog of the given size, centred, titled with the
// translation of `title`; null when the dialog cannot be made.
CSFDialog* CreateFramedDialog(ISFDialogEvent* sink, void* parent, const char16_t* title, int width, int height);

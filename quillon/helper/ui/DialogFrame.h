#pragma once
// The frame every framed dialog draws: slices of "Frame.png" around a tiled
// white client area, the title in Tahoma 11 on the left.
#include "widgets/SFDialog.h"
#include "widgets/SFSkinStyle.h"
#include <functional>

void SetDialogFrameStyle(DialogStyle* style);

struct FramedDialogOptions
{
    const char16_t* name = nullptr;          // the dialog's own name; null: the title
    std::function<void(CSFDialog*)> made;    // called before the controls are made (OnInitDialog)
};

// The one way to make a framed dialog: hidden, in the standard frame, centred,
// titled with the translation of `title` and of the given size. A null title
// leaves the title, and a width of 0 the size, to the controller. Null when
// the dialog cannot be made.
CSFDialog* CreateFramedDialog(ISFDialogEvent* sink, void* parent, const char16_t* title, int width, int height,
                              const FramedDialogOptions& options = FramedDialogOptions());

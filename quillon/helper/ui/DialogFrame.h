#pragma once
// The frame every framed dialog draws: slices of "Frame.png" around a tiled
// white client area, the title in Tahoma 11 on the left.
#include "widgets/SFDialog.h"
#include "widgets/SFSkinStyle.h"

#include <QPointer>
#include <QWidget>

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

// The parent window of a dialog whose window is built on first need, later
// than its controller: a build after that window went must make nothing.
class DeferredDialogParent
{
public:
    explicit DeferredDialogParent(void* window = nullptr)
        : m_window(window), m_alive(static_cast<QWidget*>(window))
    {
    }
    void* Window() const { return m_window; }
    // A parent was given and has been destroyed since.
    bool Gone() const { return m_window != nullptr && m_alive.isNull(); }

private:
    void* m_window = nullptr;
    QPointer<QObject> m_alive;
};

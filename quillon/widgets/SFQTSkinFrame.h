#pragma once
// What the skinned top-level windows (dialog and main window) share: the frame
// skin read from a DialogStyle, the title-button places that follow the right
// edge, the caption strip, hit-testing, screen clamping of a drag, the timer
// table and the rectangle and drop helpers.
#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "widgets/SFQTFramePainter.h"
#include "widgets/SFSkinStyle.h"

class QDragEnterEvent;
class QDropEvent;
class QObject;
class QWidget;

class CSFQTSkinFrame {
public:
    enum { BUTTONS = 4, STATES = 3 };

    // Loads the frame and background images (PNG from the resource folder),
    // the fill colour, corner radii, slices, button pieces and places and the
    // caption strip. Buttons: 1 close, 2 maximise, 3 minimise, 4 extra.
    void ReadSkin(const DialogStyle& skin);
    bool HasFrame() const { return m_pFrame != nullptr; }
    const QPixmap* Frame() const { return m_pFrame.get(); }
    QSize Radii() const { return m_sizeRadii; }
    void SetRadii(const QSize& radii) { m_sizeRadii = radii; }

    // After a resize: the caption takes the width at 0,0; button places with a
    // negative left count from the right edge, the others follow the width change.
    void Resize(int width, int oldWidth);
    QPixmap Compose(int width, int height) const;

    int HitButton(const QPoint& pos) const;
    QRect ButtonRect(int button) const;
    QRect ButtonSource(int button, int state) const;
    QRect Caption() const { return m_rcCaption; }

    // Drag end: corrects the position against the primary screen; true when a
    // correction other than the top limit applied (the window is then moved).
    static bool ClampDropPosition(QPoint& pos, int windowWidth);
    // During a drag the top never goes above the available area.
    static QPoint ClampDragPosition(QPoint pos);

    // The caller's timer ids mapped to Qt timers started on owner.
    unsigned int SetTimer(QObject* owner, unsigned int id, unsigned int milliseconds);
    int KillTimer(QObject* owner, unsigned int id);
    unsigned int TimerIdOf(int qtTimerId) const;
    void KillAllTimers(QObject* owner);

    static RECT ClientRect(const QWidget* w);
    static RECT WindowRect(const QWidget* w);
    static void ScreenToClient(const QWidget* w, POINT* point);
    static void ScreenToClient(const QWidget* w, RECT* rect);
    static bool AcceptsDrag(QDragEnterEvent* event);
    // The first URL of a drop as a local path; empty when there is none.
    static QString FirstDroppedFile(QDropEvent* event);
    static std::unique_ptr<QPixmap> LoadPng(const std::u16string& name);

private:
    std::unique_ptr<QPixmap> m_pFrame;
    std::unique_ptr<QPixmap> m_pBackground;
    QColor m_clrFill;
    QSize m_sizeRadii;
    QRect m_rcSlices[SF_SLICE_COUNT];
    QRect m_rcButtonSrc[BUTTONS * STATES];
    QRect m_rcButtons[BUTTONS];
    QRect m_rcCaption;
    QMap<unsigned int, int> m_mapTimers;
};

/*
 * Turns a DialogStyle into the pictures and rectangles a skinned window paints and hit-tests, and
 * keeps that window's timer table. ReadSkin comes first, since it fills what the other skin
 * methods read; Resize then changes the button places themselves, so a call builds on the result
 * of the one before. HitButton, ButtonRect and ButtonSource share one numbering from 1 to BUTTONS,
 * with 0 for no button. The static helpers touch no member.
 */
#include "widgets/SFQTSkinFrame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

std::unique_ptr<QPixmap> CSFQTSkinFrame::LoadPng(const std::u16string& name)
{
    // An empty name and a failed load both give null, which HasFrame and Compose take to mean
    // there is no picture.
    if (name.empty()) return nullptr;
    auto pix = std::make_unique<QPixmap>();
    if (!SFLoadPngFile(*pix, SFResourceFile(name.c_str()))) return nullptr;
    return pix;
}

void CSFQTSkinFrame::ReadSkin(const DialogStyle& skin)
{
    m_sizeRadii = SizeFromText(skin.cornerRadii);
    m_clrFill = ColorFromHexText(skin.backgroundColor);
    m_pBackground = LoadPng(skin.backgroundImage);
    m_pFrame = LoadPng(skin.frameImage);
    // Position in this list is the only link between a skin field and its slice, because
    // ComposeSFFrame receives the bare array.
    const std::u16string* slices[SF_SLICE_COUNT] = {
        &skin.frameTopLeft,     &skin.frameTop,        &skin.frameTopRight, &skin.frameLeftTop,
        &skin.frameLeft,        &skin.frameLeftBottom, &skin.frameRightTop, &skin.frameRight,
        &skin.frameRightBottom, &skin.frameBottomLeft, &skin.frameBottom,   &skin.frameBottomRight};
    for (int i = 0; i < SF_SLICE_COUNT; ++i) m_rcSlices[i] = RectFromText(*slices[i]);
    // The order must match ButtonSource: button 2 in state 1 reads index (2 - 1) * 3 + 1 = 4, the
    // maximizeButtonHover piece.
    const std::u16string* src[BUTTONS * STATES] = {
        &skin.closeButtonNormal,    &skin.closeButtonHover,    &skin.closeButtonPressed,
        &skin.maximizeButtonNormal, &skin.maximizeButtonHover, &skin.maximizeButtonPressed,
        &skin.minimizeButtonNormal, &skin.minimizeButtonHover, &skin.minimizeButtonPressed,
        &skin.extraButtonNormal,    &skin.extraButtonHover,    &skin.extraButtonPressed};
    for (int i = 0; i < BUTTONS * STATES; ++i) m_rcButtonSrc[i] = RectFromText(*src[i]);
    const std::u16string* places[BUTTONS] = {&skin.closeButtonRect, &skin.maximizeButtonRect,
                                             &skin.minimizeButtonRect, &skin.extraButtonRect};
    for (int i = 0; i < BUTTONS; ++i) m_rcButtons[i] = RectFromText(*places[i]);
    m_rcCaption = RectFromText(skin.titleRect);
}

void CSFQTSkinFrame::Resize(int width, int oldWidth)
{
    // Only the height of the skin's titleRect outlasts a resize; its position and width are
    // replaced.
    m_rcCaption.setWidth(width);
    m_rcCaption.moveTo(0, 0);
    // The first resize has no old width: places stay where the skin put them.
    const int dx = oldWidth >= 0 ? width - oldWidth : 0;
    for (QRect& r : m_rcButtons) {
        if (r.isEmpty()) continue;
        // A place with left -40 moves to 760 at width 800. It is positive from then on, so
        // widening to 900 takes the other branch and shifts it by 100 to 860.
        if (r.left() < 0)
            r.moveLeft(r.left() + width);
        else
            r.translate(dx, 0);
    }
}

QPixmap CSFQTSkinFrame::Compose(int width, int height) const
{
    if (!m_pFrame) return QPixmap();
    return ComposeSFFrame(*m_pFrame, m_pBackground.get(), m_clrFill, m_rcSlices, width, height);
}

int CSFQTSkinFrame::HitButton(const QPoint& pos) const
{
    // Where places overlap, the lowest button number wins.
    for (int b = 1; b <= BUTTONS; ++b)
        if (!m_rcButtons[b - 1].isEmpty() && m_rcButtons[b - 1].contains(pos)) return b;
    return 0;
}

QRect CSFQTSkinFrame::ButtonRect(int button) const
{
    return (button >= 1 && button <= BUTTONS) ? m_rcButtons[button - 1] : QRect();
}

QRect CSFQTSkinFrame::ButtonSource(int button, int state) const
{
    if (button < 1 || button > BUTTONS || state < 0 || state >= STATES) return QRect();
    return m_rcButtonSrc[(button - 1) * STATES + state];
}

bool CSFQTSkinFrame::ClampDropPosition(QPoint& p, int windowWidth)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    QRect S = screen->geometry(), A = screen->availableGeometry();
    int t = A.top();
    bool corrected = false;
    // This limit does not count as a correction, since ClampDragPosition already applies it while
    // the window is being dragged.
    p.setY(qMax(p.y(), t));
    // A side is checked only where the available area ends short of the screen, as beside a
    // taskbar. With a top of 0 and an available bottom of 1039, a y of 1060 becomes 1039.
    if (A.bottom() < S.bottom() && A.bottom() < t + p.y()) {
        p.setY(A.bottom() - t);
        corrected = true;
    }
    if (A.left() > S.left() && A.left() > p.x() - t + windowWidth) {
        p.setX(A.left() + t - windowWidth);
        corrected = true;
    }
    if (A.right() < S.right() && A.right() < t + p.x()) {
        p.setX(A.right() - t);
        corrected = true;
    }
    return corrected;
}

QPoint CSFQTSkinFrame::ClampDragPosition(QPoint pos)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) pos.setY(qMax(pos.y(), screen->availableGeometry().top()));
    return pos;
}

unsigned int CSFQTSkinFrame::SetTimer(QObject* owner, unsigned int id, unsigned int milliseconds)
{
    auto it = m_mapTimers.find(id);
    // A timer already running under this id keeps its old interval; call KillTimer first to change
    // it.
    if (it != m_mapTimers.end()) return static_cast<unsigned int>(it.value());
    // Coarse timers may fire about five percent early or late.
    int qtId = owner->startTimer(static_cast<int>(milliseconds), Qt::CoarseTimer);
    m_mapTimers.insert(id, qtId);
    return static_cast<unsigned int>(qtId);
}

int CSFQTSkinFrame::KillTimer(QObject* owner, unsigned int id)
{
    auto it = m_mapTimers.find(id);
    if (it == m_mapTimers.end()) return 0;
    if (it.value() != 0) owner->killTimer(it.value());
    // The id is forgotten, so SetTimer can start it again.
    m_mapTimers.erase(it);
    return 1;
}

unsigned int CSFQTSkinFrame::TimerIdOf(int qtTimerId) const
{
    // The table is keyed by the caller's id, so the way back from a Qt timer is a search; 0 means
    // the timer is not in it.
    for (auto it = m_mapTimers.constBegin(); it != m_mapTimers.constEnd(); ++it)
        if (it.value() == qtTimerId) return it.key();
    return 0;
}

void CSFQTSkinFrame::KillAllTimers(QObject* owner)
{
    for (int qtId : m_mapTimers)
        if (qtId != 0) owner->killTimer(qtId);
    m_mapTimers.clear();
}

RECT CSFQTSkinFrame::ClientRect(const QWidget* w)
{
    // The right and bottom edges are inclusive: a widget of 200 by 100 gives 0, 0, 199, 99.
    return RECT{0, 0, w->width() - 1, w->height() - 1};
}

RECT CSFQTSkinFrame::WindowRect(const QWidget* w)
{
    return SFScreenRect(w);
}

void CSFQTSkinFrame::ScreenToClient(const QWidget* w, POINT* point)
{
    if (!point) return;
    QPoint p = w->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CSFQTSkinFrame::ScreenToClient(const QWidget* w, RECT* rect)
{
    if (!rect) return;
    // Both corners are mapped before the rectangle is overwritten, as it is input and output at
    // once.
    QPoint tl = w->mapFromGlobal(QPoint(rect->left, rect->top));
    QPoint br = w->mapFromGlobal(QPoint(rect->right, rect->bottom));
    *rect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

bool CSFQTSkinFrame::AcceptsDrag(QDragEnterEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return false;
    // Qt delivers the later drop only if the entering drag was accepted.
    event->acceptProposedAction();
    return true;
}

QString CSFQTSkinFrame::FirstDroppedFile(QDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return QString();
    QList<QUrl> urls = event->mimeData()->urls();
    // A URL that is not a local file also gives an empty string, and the window's dropEvent then
    // reports nothing.
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

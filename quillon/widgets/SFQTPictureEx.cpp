/*
 * Plays an animated picture centred in a transparent label. Load points the one QMovie at a file,
 * decides whether its frames are worth caching and starts it; ShowWindow starts and stops it along
 * with the visibility. The frame size read in Load also feeds UpdateMask, which runs again on each
 * resize because the centred frame moves with the label.
 */
#include "widgets/SFQTPictureEx.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMovie>
#include <QStyle>

#include "widgets/SFQTStyleHelper.h"

CSFPictureEx* CreateSFPictureEx(ISFPictureExEvent* sink)
{
    return new (std::nothrow) CSFQTPictureEx(sink);
}

void DestroySFPictureEx(CSFPictureEx*) {}

// The movie is a child of the label and is deleted with it, so the destructor has nothing to free.
CSFQTPictureEx::CSFQTPictureEx(ISFPictureExEvent* sink)
    : QLabel(nullptr), CSFPictureEx(sink), m_pMovie(new QMovie(this))
{
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background:transparent"));
}

CSFQTPictureEx::~CSFQTPictureEx() = default;

int CSFQTPictureEx::Create(const char16_t*, unsigned long, const RECT& rect, void* parent, unsigned int)
{
    setGeometry(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    // Setting a parent leaves the widget hidden, so a ShowWindow call has to follow before
    // anything is seen.
    setParent(static_cast<QWidget*>(parent));
    return 1;
}

void CSFQTPictureEx::ShowWindow(int show)
{
    if (show) {
        this->show();
        m_pMovie->start();
    } else {
        hide();
        m_pMovie->stop();
    }
}

void CSFQTPictureEx::MoveWindow(RECT* rect)
{
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

int CSFQTPictureEx::Load(const char16_t* name, int)
{
    m_pMovie->stop();
    setMovie(m_pMovie);
    const QString file = SFResourceFile(name);
    // A small animation keeps its frames: each show and each round of it would
    // otherwise open and decode the file again.
    const QSize size = QImageReader(file).size();
    m_frameSize = size;
    UpdateMask();
    // Four bytes are counted per pixel. Frames of 200 by 200 take 160000 bytes, so the 4 MiB limit
    // admits 26 of them. An unreadable size is -1 by -1 and would count as 4 bytes, which is why
    // the test below also asks for a valid size.
    const qint64 frameBytes = qint64(size.width()) * size.height() * 4;
    m_pMovie->setCacheMode(QMovie::CacheNone);
    m_pMovie->setFileName(file);
    // A count of 0 means the format cannot tell its number of frames; such a file stays uncached.
    const int frames = m_pMovie->frameCount();
    // Divided, not multiplied: a file's sizes and frame count bound nothing.
    if (size.isValid() && frameBytes > 0 && frames > 0 && frames <= kCachedAnimationBytes / frameBytes)
        m_pMovie->setCacheMode(QMovie::CacheAll);
    m_pMovie->start();
    return 1;
}

int CSFQTPictureEx::SetAnimation(int on)
{
    if (!m_pMovie->isValid()) return 0;
    on ? m_pMovie->start() : m_pMovie->stop();
    return 1;
}

void CSFQTPictureEx::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateMask();
}

void CSFQTPictureEx::UpdateMask()
{
    // Where QLabel puts the frame (QStyle::drawItemPixmap), clipped as it clips it.
    const int m = margin();
    const QRect room = contentsRect().adjusted(m, m, -m, -m);
    // A 100 by 50 frame in a 300 by 200 label without margins lies at (100, 75). With no known
    // frame size the whole label is taken, which clears the mask below.
    const QRect drawn =
        m_frameSize.isValid() && !m_frameSize.isEmpty()
            ? QStyle::alignedRect(QGuiApplication::layoutDirection(), alignment(), m_frameSize, room) & room
            : rect();
    if (drawn == rect() || drawn.isEmpty())
        clearMask();
    else
        setMask(drawn);
}

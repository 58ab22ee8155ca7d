#include "widgets/SFQTPictureCtrl.h"

#include "widgets/SFQTControlHelper.h"

#include <QPainter>

CSFPictureCtrl* CreateSFPictureCtrl(ISFPictureCtrlEvent* sink)
{
    return new (std::nothrow) CSFQTPictureCtrl(sink);
}

void DestroySFPictureCtrl(CSFPictureCtrl* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTPictureCtrl*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTPictureCtrl::CSFQTPictureCtrl(ISFPictureCtrlEvent* sink) : QLabel(nullptr), CSFPictureCtrl(sink) {}

CSFQTPictureCtrl::~CSFQTPictureCtrl() = default;

int CSFQTPictureCtrl::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    SFSetGeometryExclusive(this, rect);
    setText(QStringFromSF(text));
    setAlignment(Qt::AlignCenter);
    setParent(static_cast<QWidget*>(parent));
    m_id = static_cast<int>(id);
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTPictureCtrl::SetCursor() {}

int CSFQTPictureCtrl::SetSkin()
{
    return 1;
}

void CSFQTPictureCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTPictureCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTPictureCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTPictureCtrl::SetImage(const char16_t* name, bool isPath)
{
    if (isPath)
        m_image = QPixmap(QStringFromSF(name));
    else
        m_image = SFLoadResourceImage(name ? std::u16string(name) : std::u16string());
    repaint();
}

void CSFQTPictureCtrl::SetImageWithPath(const char16_t* path)
{
    m_image = QPixmap(QStringFromSF(path));
    repaint();
}

void CSFQTPictureCtrl::SetDrawPicture(int) {}

void* CSFQTPictureCtrl::GetHWnd()
{
    return static_cast<QWidget*>(this);
}

void CSFQTPictureCtrl::SetWindowTextW(const char16_t* text)
{
    setText(QStringFromSF(text));
    repaint();
}

void CSFQTPictureCtrl::SetMaxHeight(int height)
{
    setMaximumHeight(height);
}

void CSFQTPictureCtrl::SetMaxWidth(int width)
{
    setMaximumWidth(width);
}

void CSFQTPictureCtrl::SetMinWidth(int width)
{
    setMinimumWidth(width);
}

void CSFQTPictureCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawPixmap(rect(), m_image);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

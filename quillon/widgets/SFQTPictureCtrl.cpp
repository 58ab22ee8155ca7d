/*
 * Shows a picture stretched over a label with the label's text on top. The image setters only
 * replace m_image and ask for a repaint; paintEvent later draws whatever m_image holds by then.
 */
#include "widgets/SFQTPictureCtrl.h"

#include "widgets/SFQTControlHelper.h"

#include <QPainter>

// A failed allocation comes back as null instead of an exception, so the caller has to test the
// result.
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

CSFQTPictureCtrl::CSFQTPictureCtrl(ISFPictureCtrlEvent* sink) : CSFQTPictureLabel(sink) {}

CSFQTPictureCtrl::~CSFQTPictureCtrl() = default;

// A null resource name becomes an empty string first, because building a std::u16string from a
// null pointer is undefined.
void CSFQTPictureCtrl::SetImage(const char16_t* name, bool isPath)
{
    if (isPath)
        m_image = QPixmap(QStringFromSF(name));
    else
        m_image = SFLoadResourceImage(name ? std::u16string(name) : std::u16string());
    update();
}

void CSFQTPictureCtrl::SetImageWithPath(const char16_t* path)
{
    m_image = QPixmap(QStringFromSF(path));
    update();
}

void CSFQTPictureCtrl::SetPixmap(const QPixmap& pixmap)
{
    m_image = pixmap;
    update();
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

// QLabel's own painting is not called, so the text is drawn here, after the image that would
// otherwise cover it.
void CSFQTPictureCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawPixmap(rect(), m_image);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

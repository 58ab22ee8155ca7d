// Picture label: an image stretched over the label with its text centred on it.
#pragma once

#include "widgets/SFQTPictureLabel.h"

#include <QLabel>
#include <QPixmap>

class CSFQTPictureCtrl : public CSFQTPictureLabel
{
    Q_OBJECT

public:
    explicit CSFQTPictureCtrl(ISFPictureCtrlEvent* sink);
    ~CSFQTPictureCtrl() override;

    void SetImage(const char16_t* name, bool isPath) override;
    void SetImageWithPath(const char16_t* path) override;
    // An image made in memory, which never passes through a file.
    void SetPixmap(const QPixmap& pixmap);
    void SetMaxHeight(int height) override;
    void SetMaxWidth(int width) override;
    void SetMinWidth(int width) override;

    const QPixmap& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

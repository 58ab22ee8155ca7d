// Picture label: an image stretched over the label with its text centred on it.
#pragma once

#include "widgets/SFPictureCtrl.h"

#include <QLabel>
#include <QPixmap>

class CSFQTPictureCtrl : public QLabel, public CSFPictureCtrl
{
    Q_OBJECT

public:
    explicit CSFQTPictureCtrl(ISFPictureCtrlEvent* sink);
    ~CSFQTPictureCtrl() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetImage(const char16_t* name, bool isPath) override;
    void SetImageWithPath(const char16_t* path) override;
    void SetDrawPicture(int) override;
    void* GetHWnd() override;
    void SetWindowTextW(const char16_t* text) override;
    void SetMaxHeight(int height) override;
    void SetMaxWidth(int width) override;
    void SetMinWidth(int width) override;

    const QPixmap& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id = -1;
    QPixmap m_image;
};

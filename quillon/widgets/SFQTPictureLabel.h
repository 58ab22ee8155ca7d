// What the plain and the zoomable picture controls do alike: a label placed,
// shown, moved and titled through the picture facade.
#pragma once

#include "widgets/SFPictureCtrl.h"

#include <QLabel>
#include <QPixmap>

class CSFQTPictureLabel : public QLabel, public CSFPictureCtrl
{
public:
    explicit CSFQTPictureLabel(ISFPictureCtrlEvent* sink) : QLabel(nullptr), CSFPictureCtrl(sink) {}

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override {}
    int SetSkin() override { return 1; }
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetDrawPicture(int) override {}
    void* GetHWnd() override;
    void SetWindowTextW(const char16_t* text) override;

protected:
    int m_id = -1;
    QPixmap m_image;
};

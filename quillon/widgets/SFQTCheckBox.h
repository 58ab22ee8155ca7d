// Image check box: a push button drawn from eight images, with its own check flag.
#pragma once

#include "widgets/SFCheckBox.h"

#include "widgets/SFQTControlHelper.h"

#include <QPixmap>
#include <QPushButton>

// The check flag is m_checked, not the one of QAbstractButton: the button is never made checkable,
// so isChecked() and toggled() do not follow it. Use GetCheck and SetCheck instead.
class CSFQTCheckBox : public QPushButton, public CSFCheckBox
{
    Q_OBJECT

public:
    explicit CSFQTCheckBox(ISFCheckBoxEvent* sink);
    ~CSFQTCheckBox() override;

    int Create(const char* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetCheck(int check) override;
    int GetCheck(int* check) override;
    int GetWindowTextW(char16_t* buffer, int capacity) override;
    void SetWindowTextW(const char16_t* text) override;
    int SetSkin(ImageCheckBox* skin) override;
    void EnableWindow(int enable) override;

    int VisualState() const { return m_state; }

    // Stretches an image to a size keeping its four corners (nine-patch style).
    static QPixmap StretchKeepingCorners(const QPixmap& source, int width, int height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCheckStateChanged();

private:
    ISFCheckBoxEvent* Sink() const;
    void SetState(int state);

    // 0 while the mouse is over the box, 1 while pressed, 2 at rest. paintEvent turns it into an
    // offset from the normal image, and a disabled box ignores it.
    int m_state = 2;
    bool m_checked = false;
    int m_id = 0;
    // Indexed by SFCheckImage and rewritten by resizeEvent, so after a resize these are fitted
    // copies and no longer the pictures SetSkin loaded.
    QPixmap m_images[SFCheckImage::Count];
};

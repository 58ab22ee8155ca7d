#pragma once
// Animated picture (GIF and the like) behind CSFPictureEx.
#include <QLabel>

#include "widgets/SFPictureEx.h"

class QMovie;

class CSFQTPictureEx : public QLabel, public CSFPictureEx {
    Q_OBJECT
public:
    explicit CSFQTPictureEx(ISFPictureExEvent* sink);
    ~CSFQTPictureEx() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override {}
    int SetSkin() override { return 0; }
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int, int, int, int) override {}
    int Draw() override { return 0; }
    int Load(const char16_t* name, int flag) override;
    int SetAnimation(int on) override;

    QMovie* GetMovie() const { return m_pMovie; }
    // Largest animation whose frames are kept decoded.
    static constexpr qint64 kCachedAnimationBytes = 4 * 1024 * 1024;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The label draws the animation at its own size, centred, and nothing
    // around it: masked to that rectangle, a show, a hide or a move redraws
    // only what it covers instead of its whole area.
    void UpdateMask();

    QMovie* m_pMovie;
    QSize m_frameSize;
};

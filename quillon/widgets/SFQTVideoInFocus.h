// Focus-assist display: draws focus values as a curve while the camera
// focuses, the part around the best value with the latest level afterwards,
// and a centred message when idle.
#pragma once

#include "widgets/SFVideoInFocus.h"

#include <QString>
#include <QVector>
#include <QWidget>

class CSFQTVideoInFocus : public QWidget, public CSFVideoInFocus
{
public:
    explicit CSFQTVideoInFocus(QWidget* parent);
    ~CSFQTVideoInFocus() override = default;

    int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageButtonStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int AddPointY(int y) override;
    void SetMode(int mode) override;
    void ClearPointY() override;
    void SetString(const char16_t* text, int which) override;

    // Index of the first value drawn for a curve of count values.
    static int CurveStart(int count, int mode, int maxIndex);

    const QVector<int>& Points() const { return m_points; }
    int Mode() const { return m_mode; }
    int MaxValue() const { return m_maxValue; }
    int MaxIndex() const { return m_maxIndex; }
    int ResultValue() const { return m_resultValue; }
    const QString& CaptionText() const { return m_captionText; }
    const QString& MessageText() const { return m_messageText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawCurve(QPainter& painter, double scale);

    QVector<int> m_points;
    int m_mode = 0;
    int m_maxValue = 0;
    int m_maxIndex = -1;
    int m_resultValue = 0;
    QString m_captionText;
    QString m_messageText;
};

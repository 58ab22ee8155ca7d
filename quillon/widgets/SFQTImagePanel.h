/*
 * Declares the thumbnail panel and the state its painting and hit testing share: the items with
 * their loaded pictures, the two areas, the scroll bar and the hover and active indexes. Changes
 * to the items adjust the scroll range, and the bar's value in turn shifts the cells.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string>

#include "widgets/SFImagePanel.h"

class QScrollBar;

// A sideways strip of thumbnails with an information column on the right;
// a double click asks the page to play the thumbnail's file.
class CSFQTImagePanel : public QWidget, public CSFImagePanel
{
    Q_OBJECT
public:
    explicit CSFQTImagePanel(ISFImagePanelEvent* sink);
    ~CSFQTImagePanel() override;

    int Create(const char16_t* text, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(UIImagePanelStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCount() const override;
    int AddItem(const char16_t* imagePath, const char16_t* name, const char16_t* type, const char16_t* startTime,
                const char16_t* endTime) override;
    void ClearItems() override;
    void DelByItemName(const char16_t* name) override;
    void SetScrollType(DISPLAY_TYPE type) override;
    const char16_t* GetHotImagePath() override;

    // Layout read by tests and painting: the first thumbnail's rectangle at the
    // current scroll position.
    QRect FirstThumbRect() const;
    int HoverIndex() const { return m_nHover; }
    int ActiveIndex() const { return m_nActive; }
    // The texts of the last paint, empty when no thumbnail was hovered then.
    QStringList InfoTexts() const;
    QScrollBar* ScrollBar() const { return m_pScrollBar; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnScrollBarChanged(int nVal);
    void OnDoubleClick();

private:
    struct ImagePanelItem
    {
        QString imagePath;
        QString name;
        QString type;
        QString startTime;
        QString endTime;
        // Kept at the size it was loaded in; painting scales it to the cell.
        QPixmap picture;
    };

    void Relayout();
    void UpdateScrollRange();
    int ContentWidth() const;
    int HitTest(const QPoint& pt);

    QList<ImagePanelItem> m_items;
    // Both are places in m_items, not lasting ids, and -1 means none.
    int m_nHover = -1;
    int m_nActive = -1;
    QColor m_clrBack = Qt::white;
    int m_nGap = 3;
    QSize m_margin = QSize(3, 3);
    // Only the size counts, as FirstThumbRect moves it into place. It is empty until SetSkin sets
    // it, and until then no thumbnail can be hit.
    QRect m_rcCell = QRect(0, 0, 0, 0);
    QRect m_rcLabel[4];
    QRect m_rcValue[4];
    QString m_strValue[4];
    QString m_strSkinInfo[4];
    QColor m_clrText;
    int m_nInfoWidth = 200;
    // A child widget, deleted by Qt along with the panel.
    QScrollBar* m_pScrollBar = nullptr;
    QRect m_rcThumbs;
    QRect m_rcInfo;
    // Backs the pointer GetHotImagePath returns, which is good only until its next successful call
    // or the panel's end.
    std::u16string m_strHotPath;
};

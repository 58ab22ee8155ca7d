// Drop-down list of texts with a number per item; reports only the user's choices.
#pragma once

#include "widgets/SFComboBox.h"

#include <QComboBox>
#include <QPixmap>

class QStyle;

class CSFQTComboBox : public QComboBox, public CSFComboBox
{
    Q_OBJECT

public:
    explicit CSFQTComboBox(ISFComboBoxEvent* sink);
    ~CSFQTComboBox() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageComboBoxStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int AddString(const char16_t* text) override;
    // The icon size AddString gives, also before the open list is made.
    QSize iconSize() const;
    int DeleteString(unsigned int index) override;
    int GetLBText(int index, char16_t* buffer, int capacity) const override;
    int GetCurSel() const override;
    int SetCurSel(int index) override;
    int SetCurSelNegative(int index) override;
    int GetCount() const override;
    void EnableWindow(int enable) override;
    void SetOriginStyle(int value) override;
    void Clear() override;
    void ResetContent() override;
    void SetItemData(int index, unsigned int data) override;
    unsigned int GetItemData(int index) override;
    void SetTextAlign(unsigned int flags) override;

    // Rules after the box's own sheet; given before Create, they cost no
    // second styling of the box and its list.
    void AddSheetRules(const QString& rules);

    int GetCtrlID() const { return m_id; }
    int LookState() const { return m_look; }
    bool IsListOpen() const { return m_listOpen != 0; }

    struct PicturePart {
        RECT rect{0, 0, 0, 0};
        int set = 0;
        int stretch = 0;
    };
    const PicturePart& Part(int index) const { return m_parts[index]; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

private slots:
    void OnSelectChanged(int index);

private:
    ISFComboBoxEvent* Sink() const;
    void SetLook(int look);
    bool ListIsActive() const;
    void ApplyOwnSheet();
    void MakeList();

    PicturePart m_parts[7];
    int m_look = 0;
    QPixmap m_picture;
    int m_id = -1;
    int m_listOpen = 0;
    int m_originStyle = 1;
    QPixmap m_rowIcon;
    bool m_quiet = false;
    QStyle* m_ownStyle = nullptr;
    bool m_sheetApplied = false;
    bool m_listMade = false;
    bool m_rowIconSizeLater = false; // AddString's icon size, not given to Qt yet
    QString m_ownRules;
};

// Progress bar with optional percentage and status labels beside it.
#pragma once

#include "widgets/SFProgressCtrl.h"

#include <QPointer>
#include <QProgressBar>
#include <QString>

#include "widgets/SFQTStatic.h"

// One widget with two faces: the QProgressBar base does the Qt side, while the CSFProgressCtrl
// base is the interface callers drive it through. The two text labels are widgets of their own, so
// they have to be placed and shown along with the bar.
class CSFQTProgressCtrl : public QProgressBar, public CSFProgressCtrl
{
    Q_OBJECT

public:
    explicit CSFQTProgressCtrl(ISFProgressCtrlEvent* sink);
    ~CSFQTProgressCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* text) override;
    void SetCursor() override;
    int SetSkin(ImageProgressCtrlStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int ModifyStyleEx(unsigned long remove, unsigned long add, unsigned int flags) override;
    int GetPos() override;
    void GetRange(int& min, int& max) override;
    void SetPos(int pos) override;
    void SetRange(int min, int max) override;
    int SetStep(int step) override;
    int StepIt() override;
    void SetTextVisible(int visible) override;
    void SetUpgadingText(const char16_t* text) override;

    virtual int GetCtrlID() const { return m_id; }
    CSFQTStatic* PercentLabel() const { return m_percent; }
    CSFQTStatic* StatusLabel() const { return m_status; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes any callable by value, so a call site can pass a lambda holding the change.
    template <class Change> void BeforeFirstPaint(Change change);

    int m_id = 0;
    bool m_painted = false;
    // A QPointer turns null by itself when the label is deleted elsewhere, so PercentLabel() and
    // StatusLabel() can return null and need a test before use.
    QPointer<CSFQTStatic> m_percent;
    QString m_look;
    QPointer<CSFQTStatic> m_status;
};

// Date or time-of-day edit reporting every change of its value.
#pragma once

#include "widgets/SFDateTimeCtrl.h"

#include <QDateTimeEdit>

class CSFQTDateTimeCtrl : public QDateTimeEdit, public CSFDateTimeCtrl
{
    Q_OBJECT

public:
    CSFQTDateTimeCtrl(ISFDateTimeCtrlEvent* sink, int mode);
    ~CSFQTDateTimeCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageDateTimeStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void EnableWindow(int enable) override;
    void GetWindowRect(RECT* out) override;
    int GetTime(_SF_SYSTEMTIME* time) const override;
    int GetDate(_SF_SYSTEMTIME* date) const override;
    int SetTime(_SF_SYSTEMTIME* time) override;
    int SetDate(_SF_SYSTEMTIME* date) override;
    void SetOriginStyle(int value) override;
    void SetDateRange(_SF_SYSTEMTIME* const& min, _SF_SYSTEMTIME* const& max) override;

    int DisplayMode() const { return m_mode; }

private slots:
    void OnDateTimeChanged(const QDateTime& value);
    void wheelEvent(QWheelEvent* e) override;

private:
    ISFDateTimeCtrlEvent* Sink() const;

    int m_mode;
    int m_id = -1;
    int m_originStyle = 0;
};

// Whole-number spin box reporting every change of its value.
#pragma once

#include "widgets/SFNumSpiner.h"

#include <QSpinBox>

// Makes one object both a Qt spin box and the CSFNumSpiner its callers hold, so calls through that
// interface reach the widget itself. OnValueChanged is the slot that takes a new value, and Sink()
// hands out the receiver as an ISFNumSpinerEvent.
class CSFQTNumSpiner : public QSpinBox, public CSFNumSpiner
{
    Q_OBJECT

public:
    explicit CSFQTNumSpiner(ISFNumSpinerEvent* sink);
    ~CSFQTNumSpiner() override;

    int Create(const char16_t* text, const RECT& rect, void* parent, unsigned int id) override;
    void SetRange(int min, int max) override;
    void GetRange(int& min, int& max) override;
    void SetStep(int step) override;
    int GetStep() override;
    void SetCurrentNum(int value) override;
    int GetCurrentNum() override;
    void StepUp() override;
    void StepDown() override;
    int SetSkin(ImageNumSpinerStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void EnableWindow(int enable) override;
    void SetCircleStep(int on) override;
    void SetOriginStyle(int value) override;

private slots:
    void OnValueChanged(int value);

private:
    ISFNumSpinerEvent* Sink() const;

    // Holds -1 until an id is stored, while Create takes its id as unsigned.
    int m_id = -1;
    int m_originStyle = 0;
};

#pragma once
// What the device list asks of the tool bar.

class IToolBar
{
public:
    virtual ~IToolBar() = default;
    virtual void SetCountBadge(int count) { (void)count; }
    virtual void ShowBusyIndicator(bool show) { (void)show; }
};

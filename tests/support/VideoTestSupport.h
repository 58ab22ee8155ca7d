// Shared helpers of the video widget tests: the synthetic mouse and wheel
// events of the widget test support and a sink that records what the video
// window reports.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "support/MouseTestSupport.h"
#include "widgets/SFVideoWindow.h"


// Records every callback as a short text, in order.
class RecordingVideoSink : public ISFVideoWindowEvent {
public:
    QStringList events;
    void OnLayoutChanged() override { events << "layout"; }
    void OnBnClickedVideoClose(int index, int id) override { events << QString("close(%1,%2)").arg(index).arg(id); }
    void OnBnClickedVideoSnap(int index, int id) override { events << QString("snap(%1,%2)").arg(index).arg(id); }
    void OnBnClickedVideoRecord(int index, int id, int checked) override
    {
        events << QString("record(%1,%2,%3)").arg(index).arg(id).arg(checked);
    }
    void OnBnClickedVideoProperty(int index, int id) override { events << QString("property(%1,%2)").arg(index).arg(id); }
    void OnFocusWndChanged(int newId, int oldId) override { events << QString("focus(%1,%2)").arg(newId).arg(oldId); }
    void OnSubWndExchanged(int a, int b) override { events << QString("exchange(%1,%2)").arg(a).arg(b); }
    void OnSubWinBoundChanged(int id) override { events << QString("bound(%1)").arg(id); }
    void VideoWidow_OnLButtonDown(int index, int id, POINT&) override { events << QString("down(%1,%2)").arg(index).arg(id); }
    void VideoWidow_OnLButtonUp(int index, int id, POINT&) override { events << QString("up(%1,%2)").arg(index).arg(id); }
};

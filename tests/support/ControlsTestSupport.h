// Shared fixture of the control tests: a shown page that records the command
// events its controls send, in one log with the sinks' callbacks.
#pragma once

#include <gtest/gtest.h>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFWinTypes.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

class RecordingPage : public QWidget
{
public:
    explicit RecordingPage(EventLog& log) : m_log(log) {}

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != CSFCustomEvent::EventType())
            return;
        auto* e = static_cast<CSFCustomEvent*>(event);
        m_log.push_back("event " + std::to_string(e->m_nMessage) + " " + std::to_string(e->m_nID));
    }

private:
    EventLog& m_log;
};

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The page as the facade's parent window handle.
    void* Parent() { return static_cast<QWidget*>(page.get()); }

    EventLog log;
    std::unique_ptr<RecordingPage> page;
};

// Runs pending events (paints, deferred deletes) without sleeping.
void ProcessEvents();
// Path of a picture written into a temporary resource folder for the test.
QString WriteTestPicture(const QString& name, int width, int height, const QColor& colour);

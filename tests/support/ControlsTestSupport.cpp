#include "support/ControlsTestSupport.h"

#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {
// One application and one resource folder for the whole test program.
class ControlsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = new QApplication(m_argc, m_argv);
        m_resources = new QTemporaryDir();
        const std::u16string folder = (m_resources->path() + QStringLiteral("/")).toStdU16String();
        SetSFResourcePath(folder.c_str());
    }
    void TearDown() override
    {
        delete m_resources;
        delete m_app;
    }
    static QString Folder() { return GetSFResourcePath(); }

private:
    int m_argc = 1;
    char m_name[24] = "widgets_controls_test";
    char* m_argv[2] = {m_name, nullptr};
    QApplication* m_app = nullptr;
    QTemporaryDir* m_resources = nullptr;
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new ControlsEnvironment);
}

void ControlsTest::SetUp()
{
    page = std::make_unique<RecordingPage>(log);
    page->resize(640, 480);
    page->show();
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    ProcessEvents();
}

void ControlsTest::TearDown()
{
    page.reset();
    ProcessEvents();
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString WriteTestPicture(const QString& name, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = GetSFResourcePath() + name;
    image.save(path, "png");
    return path;
}

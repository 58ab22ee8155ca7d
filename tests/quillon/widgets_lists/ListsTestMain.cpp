#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The widgets need one application object for the whole run.
class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "widgets_lists_test";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr)
            m_app = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

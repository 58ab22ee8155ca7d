// One QApplication for the whole test program (offscreen platform).
#include <gtest/gtest.h>

#include <QApplication>

namespace {
class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char arg0_[16] = "widgets_test";
    char* argv_[2] = {arg0_, nullptr};
    QApplication* app_ = nullptr;
};

::testing::Environment* const g_qtEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
}  // namespace

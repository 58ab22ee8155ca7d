// Dialogs registered for cleanup are deleted while the application object
// still exists, not after it (own main: the test ends the application).
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "widgets/AutoCleanupHandler.h"
#include "widgets/SFQTDialog.h"

namespace {
struct Sink : ISFDialogEvent {
    int OnInitDialog(int) override { return 1; }
    void Dlg_Destroy() override { appAliveAtDestroy = QCoreApplication::instance() != nullptr; ++destroyed; }
    bool appAliveAtDestroy = false;
    int destroyed = 0;
};
}  // namespace

int main(int argc, char** argv)
{
    static Sink sink;  // outlives the application
    Sink earlySink;
    int failures = 0;
    {
        QApplication app(argc, argv);
        CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
        AddToAutoCleanup(dlg);
        AddToAutoCleanup(nullptr);
        // A registered dialog destroyed earlier is simply forgotten.
        CSFDialog* early = CreateSFDialog(&earlySink, nullptr, 0);
        AddToAutoCleanup(early);
        DestroySFDialog(early);
        if (CAutoCleanupHandler::Instance()->isEmpty()) {
            std::fprintf(stderr, "handler lost the dialog\n");
            ++failures;
        }
    }
    if (sink.destroyed != 1 || !sink.appAliveAtDestroy) {
        std::fprintf(stderr, "dialog destroyed %d times, application alive: %d\n", sink.destroyed,
                     sink.appAliveAtDestroy);
        ++failures;
    }
    if (earlySink.destroyed != 1) {
        std::fprintf(stderr, "early dialog destroyed %d times\n", earlySink.destroyed);
        ++failures;
    }
    if (!CAutoCleanupHandler::Instance()->isEmpty()) ++failures;
    std::printf(failures ? "FAILED\n" : "PASSED\n");
    return failures ? 1 : 0;
}

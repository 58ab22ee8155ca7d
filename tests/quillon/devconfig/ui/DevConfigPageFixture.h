#pragma once
// The configuration page of the widget tests, over a test's session.
#include "devconfig/ui/DevConfigEventImp.h"
#include "support/FacadeTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// The page shown at the size given, its message boxes answered with OK and
// kept in `messages` as "title: text"; null when it could not be made.
inline std::shared_ptr<CDevConfigEventImp> ShowDevConfigPage(const std::shared_ptr<CLoginUILogic>& session,
                                                             std::vector<std::string>& messages, int height)
{
    std::shared_ptr<CDevConfigEventImp> window = CreateDevConfigEventImp(nullptr, session);
    if (!window)
        return nullptr;
    window->SetMessageBox([&messages](const std::u16string& text, const std::u16string& title, int) {
        messages.push_back(N(title) + ": " + N(text));
        return 1;
    });
    window->SetTimedWarning([&messages](const std::u16string& text, const std::u16string& title, int ms) {
        messages.push_back(N(title) + ": " + N(text) + " (closes after " + std::to_string(ms) + " ms)");
    });
    RECT rc{0, 0, 1100, height};
    window->MovePage(&rc);
    window->ShowPage(1);
    return window;
}

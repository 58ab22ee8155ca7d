// Every place that keeps a text within a number of bytes of its UTF-8 form
// (a typed entry, a record's field) cuts it at whole characters: a CJK text
// just past each limit keeps the characters that fit, never the first bytes
// of one that does not (which would show as a replacement sign).
#include "base/SFFixedText.h"
#include "devconfig/ui/AcountDlg.h"
#include "devicelist/ui/EditTextLimit.h"
#include "doorphone/DoorPhoneKey.h"
#include "support/FacadeTestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

std::string Shown(CSFEditCtrl* edit) { return dynamic_cast<QLineEdit*>(edit)->text().toStdString(); }

TEST(TextCut, EveryByteLimitCutsAtWholeCharacters)
{
    auto app = AppIfNone("quillon_textcut_test");
    CAcountDlg login(nullptr);
    auto typeInto = [&login](int id) {
        return [&login, id](const std::string& typed) {
            CSFEditCtrl* edit = login.GetEdit(id);
            dynamic_cast<QLineEdit*>(edit)->setText(QString::fromStdString(typed));
            return Shown(edit);
        };
    };
    std::unique_ptr<CSFEditCtrl> alone(CreateSFEditCtrl(nullptr, 1));
    auto limitEdit = [&alone](size_t limit) {
        return [&alone, limit](const std::string& typed) {
            const std::u16string wide = QString::fromStdString(typed).toStdU16String();
            alone->SetWindowTextW(wide.c_str());
            LimitEditUtf8(alone.get(), wide.c_str(), limit);
            return Shown(alone.get());
        };
    };
    const struct
    {
        const char* what;
        size_t limit;
        std::function<std::string(const std::string&)> keep;
    } places[] = {
        {"the user name typed into the configuration window's login dialog", 31, typeInto(CAcountDlg::ID_USER)},
        {"the password typed into it", 63, typeInto(CAcountDlg::ID_PASSWORD)},
        {"the user name typed into the manual add and search settings dialogs", 31, limitEdit(31)},
        {"the password typed into them", 32, limitEdit(32)},
        {"a level of a door-phone location", 127,
         [](const std::string& typed) {
             DoorPhoneLocation location;
             GetSpliteDevInfo(QString::fromStdString("1_" + typed), location);
             return FixedText(location.szArea);
         }},
        {"a record's text field", 31,
         [](const std::string& typed) {
             char field[32];
             CopyFixedUtf8(field, typed);
             return FixedText(field);
         }},
        {"a record's field from a wide text", 63,
         [](const std::string& typed) {
             char field[64];
             CopyFixedWide(field, QString::fromStdString(typed).toStdU16String());
             return FixedText(field);
         }},
        {"a record's field within a smaller limit", 15,
         [](const std::string& typed) {
             char field[64];
             CopyFixedUtf8(field, typed, 15);
             return FixedText(field);
         }},
    };
    const std::string cjk = "\xE8\xAE\xBE\xE5\xA4\x87\xE5\x90\x8D\xE7\xA7\xB0"; // four characters of three bytes
    for (const auto& place : places) {
        // One, two or none of the limit's last bytes fall inside a character,
        // and a text of exactly the limit's bytes is kept whole.
        for (size_t ascii = 0; ascii < 3; ++ascii) {
            std::string text(ascii, 'a');
            while (text.size() <= place.limit + 3)
                text += cjk;
            const size_t whole = ascii + (place.limit - ascii) / 3 * 3;
            SCOPED_TRACE(std::string(place.what) + ", " + std::to_string(ascii) + " ASCII letters first");
            EXPECT_EQ(text.substr(0, whole), place.keep(text));
            EXPECT_EQ(text.substr(0, whole), place.keep(text.substr(0, whole)));
        }
    }
}

} // namespace

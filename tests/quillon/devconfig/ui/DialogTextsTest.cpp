// The configuration page's dialogs show their texts in the user's language:
// this program runs beside a translation table of its own.
#include "devconfig/ui/AcountDlg.h"
#include "devconfig/ui/VideoInfocusDlg.h"
#include "support/FacadeTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The texts of the visible buttons and labels of a dialog.
std::set<std::string> ShownTexts(CSFDialog* dialog)
{
    std::set<std::string> texts;
    auto* window = dynamic_cast<QWidget*>(dialog);
    if (!window)
        return texts;
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.insert(button->text().toStdString());
    for (auto* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.insert(label->text().toStdString());
    return texts;
}

TEST(DevConfigDialogTextsTest, FocusAssistantAndLoginDialogsShowTranslatedTexts)
{
    auto app = AppIfNone("devconfig_dialog_texts_test");
    CVideoInfocus focus(nullptr, {});
    const std::set<std::string> focusTexts = ShownTexts(focus.GetDialog());
    for (const char* text : {"Échantillon", "Régler", "Arrêt", "Aide à la mise au point"})
        EXPECT_TRUE(focusTexts.count(text)) << text;
    for (const char* key : {"Sample", "Adjust", "Stop"})
        EXPECT_FALSE(focusTexts.count(key)) << key;

    CAcountDlg login(nullptr);
    const std::set<std::string> loginTexts = ShownTexts(login.GetDialog());
    for (const char* text : {"Valider", "Connexion", "Utilisateur", "Mot de passe"})
        EXPECT_TRUE(loginTexts.count(text)) << text;
    EXPECT_FALSE(loginTexts.count("OK"));
}

} // namespace

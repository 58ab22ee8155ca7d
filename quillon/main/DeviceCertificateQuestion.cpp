/*
 * Lets the HTTP client ask the user whether to accept a device's certificate, and gives it the
 * files it works with. The client calls the installed question on whatever thread it runs; Ask
 * shows the box at once on the main thread, or else posts it to the main loop and blocks until an
 * answer is there. The two threads share an Answer, and the answer is no whenever the question
 * cannot be put to the user.
 */
#include "main/DeviceCertificateQuestion.h"

#include "helper/LangText.h"
#include "helper/ProgramDir.h"
#include "helper/UserFolders.h"
#include "helper/ui/MessageBox.h"
#include "httpclient/HttpClientImpl.h"
#include "main/MainFrameEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace {

// Shared by the waiting thread and the main loop's task; `mutex` guards both flags, and `trusted`
// counts only once `given` is set.
struct Answer {
    std::mutex mutex;
    std::condition_variable done;
    bool given = false;
    bool trusted = false;
};

// Gives the answer when it goes: a task dropped unrun (the loop ended) answers no.
struct AnswerOnEnd {
    std::shared_ptr<Answer> answer;
    void Give(bool trusted)
    {
        std::lock_guard<std::mutex> lock(answer->mutex);
        // The first answer stands. The destructor also calls Give, and without this test its no
        // would overwrite the user's yes.
        if (answer->given)
            return;
        answer->given = true;
        answer->trusted = trusted;
        answer->done.notify_all();
    }
    ~AnswerOnEnd() { Give(false); }
};

bool Ask(const std::weak_ptr<CMainFrameEventImp>& frame, const std::string& address, const std::string& fingerprint,
         CertificateDoubt doubt)
{
    auto ask = [frame, address, fingerprint, doubt]() {
        auto target = frame.lock();
        // With the main frame gone there is no window to ask in, so the answer is no.
        if (!target)
            return false;
        const std::u16string text = DeviceCertificateQuestionText(address, fingerprint, doubt);
        return ShowMessageBox(text.c_str(), GetLangText(u"Attention"), target->GetMainWnd(), 1, 0) == 1;
    };
    // On the main thread the box is shown directly: posting the task and waiting here would block
    // the very loop that has to run it.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        return ask();
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return false;
    auto answer = std::make_shared<Answer>();
    {
        // The block ends this thread's own hold on `end`, which leaves the task as its holder. If
        // `end` lived on past the block, a dropped task would not run the destructor and the wait
        // below would not finish.
        auto end = std::make_shared<AnswerOnEnd>();
        end->answer = answer;
        loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CMainFrameEventImp>>(
            [end, ask]() { end->Give(ask()); }));
    }
    std::unique_lock<std::mutex> lock(answer->mutex);
    // The condition covers an answer given before the wait begins, as well as a wake-up without
    // one.
    answer->done.wait(lock, [&answer]() { return answer->given; });
    return answer->trusted;
}

} // namespace

std::u16string DeviceCertificateQuestionText(const std::string& address, const std::string& fingerprint,
                                             CertificateDoubt doubt)
{
    struct Question {
        const char16_t* key;
        const char* fallback; // UTF-8
    };
    static const Question questions[] = {
        {u"DeviceCertificateQuestion", "The device %1 shows a certificate that is not issued by a trusted "
                                       "authority.\nSHA-256 fingerprint:\n%2\n\nTrust this certificate for this device?"},
        {u"DeviceCertificateQuestionOtherAddress",
         "The device %1 shows a certificate that a trusted authority issued for another address, not for this "
         "device.\nSHA-256 fingerprint:\n%2\n\nTrust this certificate for this device?"},
        {u"DeviceCertificateQuestionChanged",
         "The certificate of the device %1 has changed since it was trusted.\nSHA-256 fingerprint of the new "
         "certificate:\n%2\n\nTrust the new certificate for this device in place of the old one?"},
    };
    const Question& question = questions[doubt == CertificateDoubt::Changed        ? 2
                                         : doubt == CertificateDoubt::OtherAddress ? 1
                                                                                   : 0];
    std::u16string text = GetLangTextString(question.key);
    // Without its entry the lookup gives the bare key, which would ask the
    // user to trust a certificate without naming the device or its fingerprint.
    if (text.find(u"%1") == std::u16string::npos || text.find(u"%2") == std::u16string::npos)
        text = QString::fromUtf8(question.fallback).toStdU16String();
    // The box wraps at spaces only: the fingerprint goes on lines of eight
    // bytes each, cut after a colon, so that the user sees every byte of it.
    std::string lines;
    // A SHA-256 fingerprint of 32 bytes with colons has 95 characters and gives lines of 24, 24,
    // 24 and 23.
    for (size_t at = 0; at < fingerprint.size(); at += 24)
        lines += (at ? "\n" : "") + fingerprint.substr(at, 24);
    const std::u16string values[] = {QString::fromStdString(address).toStdU16String(),
                                     QString::fromStdString(lines).toStdU16String()};
    const char16_t* marks[] = {u"%1", u"%2"};
    for (int i = 0; i < 2; ++i) {
        // Each mark is searched for by itself, so a translation may name the fingerprint before
        // the address.
        const size_t at = text.find(marks[i]);
        if (at != std::u16string::npos)
            text.replace(at, 2, values[i]);
    }
    return text;
}

std::string ProgramRootCertFile() { return GetProgramDirUtf8() + "/RootCert.cer"; }

void InstallDeviceCertificateQuestion(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    // The CA beside the program, wherever it was started from.
    CHttpClientImpl::SetCaFile(ProgramRootCertFile());
    CHttpClientImpl::SetDeviceCertificateFile(DeviceCertificatesFile());
    // The question holds the frame weakly, so installing it does not keep the main window alive.
    CHttpClientImpl::SetCertificateQuestion(
        [frame](const std::string& address, const std::string& fingerprint, CertificateDoubt doubt) {
            return Ask(frame, address, fingerprint, doubt);
        });
}

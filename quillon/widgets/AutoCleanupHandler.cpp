#include "widgets/AutoCleanupHandler.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
bool g_instanceGone = false;

void ClearAtApplicationExit()
{
    if (CAutoCleanupHandler* handler = CAutoCleanupHandler::Instance()) handler->clear();
}
}  // namespace

CAutoCleanupHandler::CAutoCleanupHandler() = default;

CAutoCleanupHandler::~CAutoCleanupHandler()
{
    g_instanceGone = true;
}

CAutoCleanupHandler* CAutoCleanupHandler::Instance()
{
    if (g_instanceGone) return nullptr;
    static CAutoCleanupHandler instance;
    return &instance;
}

void CAutoCleanupHandler::HookApplicationExit()
{
    // Widgets must go while the application object is alive; the post routine
    // runs at the start of its destructor.
    if (m_bHooked || !QCoreApplication::instance()) return;
    qAddPostRoutine(&ClearAtApplicationExit);
    m_bHooked = true;
}

void CAutoCleanupHandler::add(QObject* object)
{
    qDebug("CAutoCleanupHandler::add %p", static_cast<void*>(object));
    if (!object) return;
    HookApplicationExit();
    m_handler.add(object);
}

void CAutoCleanupHandler::remove(QObject* object)
{
    m_handler.remove(object);
}

void CAutoCleanupHandler::clear()
{
    qDebug("CAutoCleanupHandler::clear");
    m_handler.clear();
    // A later application gets its own hook.
    m_bHooked = false;
}

bool CAutoCleanupHandler::isEmpty() const
{
    return m_handler.isEmpty();
}

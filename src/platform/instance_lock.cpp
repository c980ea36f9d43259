#include "platform/instance_lock.h"

#include <QDir>
#include <QLockFile>

#include <unistd.h>

namespace zentavo::platform {

QString InstanceLock::lockFilePath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("ZentavoKTPro.lock"));
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("ZentavoKTPro-%1.lock").arg(static_cast<qulonglong>(getuid())));
}

InstanceLock::InstanceLock() : m_lock(std::make_unique<QLockFile>(lockFilePath())) {
    m_held = m_lock->tryLock(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld() const {
    return m_held;
}

} // namespace zentavo::platform

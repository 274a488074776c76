/*
 * Sends each line to the trace category and, while capturing, keeps it even when that category is
 * filtered out.
 */
#include "debuglog.h"

Q_LOGGING_CATEGORY(lcTrace, "lottery.trace")
Q_LOGGING_CATEGORY(lcEngine, "lottery.engine")
Q_LOGGING_CATEGORY(lcHttp, "lottery.http")

void DebugLog::write(const QString &line)
{
    qCDebug(lcTrace).noquote() << line;
    if (m_capturing)
        m_lines.append(line);
}

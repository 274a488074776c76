#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcTrace)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)

/**
 * @brief The screens' debug log: one line of text per call.
 *
 * Every line goes to the "lottery.trace" logging category. While capturing, the lines are
 * also kept in order, for `show --json` and for tests. The engine's own diagnostics use the
 * other categories and never reach this log.
 */
class DebugLog
{
public:
    void write(const QString &line);

    void setCapturing(bool capturing) { m_capturing = capturing; }
    [[nodiscard]] bool isCapturing() const { return m_capturing; }
    [[nodiscard]] const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    bool m_capturing = false;
};

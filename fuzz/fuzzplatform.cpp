#include "fuzzplatform.h"

#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

FuzzPlatform::FuzzPlatform()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString pageText(const uint8_t *data, size_t size)
{
    return decodeBody(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "text/html");
}

void broken(const char *what)
{
    std::fprintf(stderr, "reading rule broken: %s\n", what);
    std::abort();
}

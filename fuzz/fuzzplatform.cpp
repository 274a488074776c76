#include "fuzzplatform.h"


#include <cstdio>
#include <cstdlib>

FuzzPlatform::FuzzPlatform()
{
    // A game page's closing step may start the range search: it must not reach any network.
    http.setOffline(true);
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

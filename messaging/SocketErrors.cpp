// Classification of socket errors: which codes each operation may retry.
#include <cstring>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"
#include "utility/NoCase.h"

namespace {
struct ErrorRow {
    const char* operation;
    int codes[64];  // Winsock codes in a fixed order, ended by 0
};

// A code's position in its row decides whether it is retried (see
// kuvNetIsRetryable): WSAEWOULDBLOCK and WSAEINTR for "recv", WSAEINTR,
// WSAEWOULDBLOCK, WSAEINPROGRESS and WSAENOBUFS for "send". A reset or
// aborted connection is final, so that a wait for a vanished peer ends.
const ErrorRow kErrorTable[] = {
    {"recv",
     {10093, 10050, 10014, 10057, 10038, 10045, 10035, 10058, 10040, 10022, 10053, 10060, 10054, 10004, 0}},
    {"send",
     {10093, 10050, 10013, 10014, 10057, 10038, 10045, 10004, 10035, 10036, 10058, 10055, 10040, 10053, 10054, 10060,
      10065, 10022, 0}},
    {"select", {10093, 10050, 10022, 10004, 10036, 10038, 10014, 0}},
    {"connect",
     {10093, 10050, 10048, 10004, 10036, 10037, 10049, 10047, 10061, 10014, 10022, 10056, 10051, 10055, 10038, 10060,
      10035, 0}},
    {"bind", {10093, 10050, 10013, 10048, 10049, 10014, 10036, 10022, 10055, 10038, 0}},
    {"listen", {10093, 10050, 10048, 10036, 10022, 10056, 10024, 10055, 10038, 10045, 0}},
};

}  // namespace

int kuvNetSocketError(kuvNetEndpoint* ep, const char* operation, int code)
{
    char line[256];
    std::snprintf(line, sizeof line, "\nSocket Error:: %s :: %s :: Error Code :: %d", operation,
                  kuvNetGetErrorText(code), code);
    kuvNetWriteLog(ep, line, 0);
    for (const ErrorRow& row : kErrorTable) {
        if (!EqualsNoCase(row.operation, operation)) continue;
        for (int p = 0; p < 64 && row.codes[p] != 0; ++p)
            if (row.codes[p] == code) return kuvNetIsRetryable(ep, operation, p) ? 1 : -2;
        return -1;
    }
    return -1;
}

int kuvNetIsRetryable(kuvNetEndpoint* ep, const char* operation, int position)
{
    if (std::strcmp(operation, "recv") == 0) return position == 6 || position == 13;
    if (std::strcmp(operation, "send") == 0) return position == 7 || position == 8 || position == 9 || position == 11;
    return 0;
}

int kuvNetGetLastError() { return SockLastError(); }

const char* kuvNetGetErrorText(int code) { return std::strerror(code); }

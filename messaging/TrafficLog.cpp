// The optional traffic log of an endpoint: a text file, flushed at every write.

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"
#include "utility/BoundedText.h"

int kuvNetOpenLog(kuvNetEndpoint* ep, const char* path)
{
    if (path && path[0]) {
        // An empty or null path falls back to a name built from the process id, for example
        // "./kuvlog4321" for process 4321.
        CopyText(ep->logPath, path);
    } else {
        std::snprintf(ep->logPath, sizeof ep->logPath, "./kuvlog%d", SockProcessId());
    }
    if (!kuvNetOpenLogFile(ep)) {
        ep->log.reset();
        return -1;
    }
    return 1;
}

int kuvNetOpenLogFile(kuvNetEndpoint* ep)
{
    // Mode "w" truncates any existing file with this name.
    ep->log.reset(std::fopen(ep->logPath, "w"));
    return ep->log ? 1 : 0;
}

void kuvNetWriteLog(kuvNetEndpoint* ep, const char* data, int length)
{
    if (!ep->log || !data) return;
    // A positive length writes exactly those bytes, including any zero bytes. Otherwise the text
    // is written up to its terminator.
    if (length > 0)
        std::fwrite(data, 1, static_cast<size_t>(length), ep->log.get());
    else
        std::fputs(data, ep->log.get());
    // Flushing at each write keeps the file current with what has been written so far.
    std::fflush(ep->log.get());
}

int kuvNetCloseLog(kuvNetEndpoint* ep)
{
    if (ep->log) {
        std::fflush(ep->log.get());
        ep->log.reset();
    }
    ep->logPath[0] = '\0';
    return 1;
}

// Appends to the record file (FAKE_VYXBOOL_RECORD, or vyxbool64-calls.txt
// beside this program):
//   command line: <the command line as received>
//   current directory: <the folder it was started in>
// then waits FAKE_VYXBOOL_SLEEP_MS milliseconds, appends "ended", prints
// FAKE_VYXBOOL_ERROR (when set) on a line of its standard error, and exits
// with FAKE_VYXBOOL_EXIT (0 when unset).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string RecordPath()
{
    char buffer[MAX_PATH * 4] = {};
    DWORD length = GetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", buffer, sizeof buffer);
    if (length > 0 && length < sizeof buffer) return buffer;
    length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    std::string self(buffer, length);
    size_t slash = self.find_last_of("\\/");
    return self.substr(0, slash + 1) + "vyxbool64-calls.txt";
}

void Append(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

int main()
{
    const std::string record = RecordPath();
    char folder[MAX_PATH * 4] = {};
    GetCurrentDirectoryA(sizeof folder, folder);
    Append(record, std::string("command line: ") + GetCommandLineA() + "\r\ncurrent directory: " + folder + "\r\n");
    char sleep[32] = {};
    if (GetEnvironmentVariableA("FAKE_VYXBOOL_SLEEP_MS", sleep, sizeof sleep) > 0) Sleep(std::strtoul(sleep, nullptr, 10));
    Append(record, "ended\r\n");
    char error[512] = {};
    if (GetEnvironmentVariableA("FAKE_VYXBOOL_ERROR", error, sizeof error) > 0) std::fprintf(stderr, "%s\n", error);
    char code[32] = {};
    if (GetEnvironmentVariableA("FAKE_VYXBOOL_EXIT", code, sizeof code) > 0) return static_cast<int>(std::strtol(code, nullptr, 10));
    return 0;
}

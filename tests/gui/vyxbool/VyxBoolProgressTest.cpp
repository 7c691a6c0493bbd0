/*
 * Runs vyxbool64.exe as a child process on a large generated file and polls for its progress
 * window about every millisecond until the process ends. BigVyx builds the input. RunAndWatch
 * starts the process and fills an Observed from what FindProgressWindow finds through EnumWindows.
 * SaveScreenshot captures the window once, when the checking phase is under way. The first test
 * expects three phase texts in order, a moving bar, a screenshot and an output file; the second
 * expects no window without -progress.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TestPaths.h"

namespace {

// A file big enough that each phase lasts long enough to be watched: many
// records of two overlapping squares, half of them across a clip window.
std::string BigVyx(int records)
{
    std::string text =
        "Vyx 2.2.1 um\n# big\n\nTABLE HISTORY\n1 Apx2Vyx v1.39 [Aug 16 09:05:03 2017]\n\nBOOLEAN\n\n"
        "BOOL 1 Apx2Vyx Extraction 1\nCLIP 4\n0.000000 0.000000\n0.000000 100000.000000\n"
        "500.000000 100000.000000\n500.000000 0.000000\n\nGEOMETRIES\n\n";
    // snprintf cuts a record rather than overrunning if one ever outgrows these 512 bytes.
    char block[512];
    for (int i = 0; i < records; ++i) {
        // Records lie on a grid of 100 columns with 10-unit steps: record 250 sits at x = 500, y =
        // 20, with a 4-unit square and a copy shifted by 2 in x and y that overlaps it.
        double x = (i % 100) * 10.0, y = (i / 100) * 10.0;
        std::snprintf(block, sizeof block,
                      "GEOM\nID %d\nOBJECT 4\nLAYER 1\nCOLOR 1\nNET 1\nNET_PINS 1\nEXTR 2 0.000000 0.020000\n"
                      "2DPG 4\n%f %f\n%f %f\n%f %f\n%f %f\n2DPG 4\n%f %f\n%f %f\n%f %f\n%f %f\n",
                      100001 + i, x, y, x, y + 4, x + 4, y + 4, x + 4, y, x + 2, y + 2, x + 2, y + 6, x + 6, y + 6,
                      x + 6, y + 2);
        text += block;
    }
    return text + "\nTABLE NET\n1 A\n\n";
}

// Carries the child's process ID into the EnumWindows callback and brings back the window it
// found.
struct Watch {
    DWORD processId;
    HWND window = nullptr;
};

// Returning FALSE stops EnumWindows at the first top-level window owned by the process with the
// caption VyxBool; TRUE keeps the enumeration going.
BOOL CALLBACK FindProgressWindow(HWND window, LPARAM param)
{
    Watch* watch = reinterpret_cast<Watch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (owner == watch->processId && std::string(caption) == "VyxBool") {
        watch->window = window;
        return FALSE;
    }
    return TRUE;
}

// Saves the window as it stands on the screen, as a 24-bit BMP.
bool SaveScreenshot(HWND window, const std::string& path)
{
    RECT rect;
    if (!GetWindowRect(window, &rect)) return false;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    // The bitmap is selected into the memory DC only for the BitBlt and then deselected, because
    // GetDIBits needs a bitmap that is not selected into any DC.
    HGDIOBJ old = SelectObject(memory, bitmap);
    // The copy comes from the screen, so anything covering the window is captured too.
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height asks for rows bottom-up, the order a BMP file stores them in.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // Each row is padded to a multiple of 4 bytes: a width of 101 gives 303 bytes, rounded up to
    // 304.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    // Pixels start right after the two headers; 24-bit BI_RGB has no colour table.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::string bytes(reinterpret_cast<char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<char*>(&info), sizeof info);
    bytes.append(pixels.data(), pixels.size());
    WriteWholeFile(path, bytes);
    return true;
}

struct Observed {
    std::vector<std::string> texts;  // each text once, in the order first seen
    std::set<int> positions;
    // windowSeen is set for any matching window, and visibleSeen only for one that was also
    // visible; the test's assertion message reports the first so the two cases can be told apart.
    bool windowSeen = false;
    bool visibleSeen = false;
    bool screenshot = false;
    DWORD exitCode = 0;
};

// Starts VyxBool on the file and watches its window until it ends.
Observed RunAndWatch(const std::string& args, const std::string& dir, const std::string& screenshotPath)
{
    Observed seen;
    // args must begin with a space, as both tests' do, because it is appended directly after the
    // quoted path.
    std::string line = Quoted(BinaryPath("vyxbool64.exe")) + args;
    // CreateProcessA may write into its command-line buffer, so it gets a writable, NUL-terminated
    // copy.
    std::vector<char> writable(line.begin(), line.end());
    writable.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CREATE_NO_WINDOW only suppresses a console. dir is the working directory, so the relative
    // file names in args resolve there.
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, dir.c_str(),
                        &startup, &process))
        return seen;
    const DWORD start = GetTickCount();
    // Polls in 1 ms waits until the process ends or two minutes pass; the unsigned DWORD
    // subtraction stays correct across a GetTickCount wraparound.
    while (WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT && GetTickCount() - start < 120000) {
        Watch watch = {process.dwProcessId};
        EnumWindows(FindProgressWindow, reinterpret_cast<LPARAM>(&watch));
        if (!watch.window) continue;
        seen.windowSeen = true;
        if (!IsWindowVisible(watch.window)) continue;
        seen.visibleSeen = true;
        char text[4096] = {};
        GetWindowTextA(GetDlgItem(watch.window, 1000), text, sizeof text);
        // The window shows before its first text arrives, so the template's own may flash.
        if (std::string(text) != "Message" && std::find(seen.texts.begin(), seen.texts.end(), text) == seen.texts.end())
            seen.texts.push_back(text);
        DWORD_PTR position = 0;
        // SMTO_ABORTIFHUNG and the 200 ms limit keep a busy or closing process from stalling the
        // loop; a zero return means no position was read.
        if (SendMessageTimeoutA(GetDlgItem(watch.window, 1001), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 200, &position))
            seen.positions.insert(static_cast<int>(position));
        // rfind with position 0 is a prefix test. The shot waits for the checking phase with the
        // bar past 0, and is taken at most once.
        if (!seen.screenshot && !screenshotPath.empty() && position > 0 && std::string(text).rfind("Checking", 0) == 0)
            seen.screenshot = SaveScreenshot(watch.window, screenshotPath);
    }
    // After the two-minute limit the process may still be running; this allows up to 10 more
    // seconds before reading the exit code.
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &seen.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seen;
}

TEST(VyxBoolProgress, WindowShowsEachPhaseAndItsBarMoves)
{
    const std::string dir = ScratchDir("vyxbool_progress");
    // 10000 records keep each phase long enough for the polling to see it.
    WriteWholeFile(dir + "\\big.Vyx", BigVyx(10000));
    std::filesystem::create_directories(BinaryPath("screenshots"));
    const std::string shot = BinaryPath("screenshots\\vyxbool-progress.bmp");
    // Removing an old screenshot makes the size check below depend on this run's capture.
    std::filesystem::remove(shot);

    Observed seen = RunAndWatch(" big.Vyx -progress -o:out.Vyx", dir, shot);
    EXPECT_EQ(seen.exitCode, 0u);
    ASSERT_TRUE(seen.visibleSeen) << "window made: " << seen.windowSeen;
    // Texts are kept once each, in the order first seen, so this also checks the phase order and
    // that no other text appeared.
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"Reading big.Vyx...", "Checking big.Vyx...", "Writing out.Vyx..."}));
    ASSERT_GE(seen.positions.size(), 3u) << "the bar should move";
    // std::set keeps positions sorted, so rbegin is the largest one seen.
    EXPECT_GT(*seen.positions.rbegin(), 50);
    EXPECT_TRUE(seen.screenshot);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    EXPECT_TRUE(std::filesystem::exists(dir + "\\out.Vyx"));
}

TEST(VyxBoolProgress, NoWindowWithoutTheOption)
{
    const std::string dir = ScratchDir("vyxbool_no_progress");
    // Fewer records suffice here, since nothing needs to be watched.
    WriteWholeFile(dir + "\\big.Vyx", BigVyx(3000));
    Observed seen = RunAndWatch(" big.Vyx", dir, "");
    EXPECT_EQ(seen.exitCode, 0u);
    EXPECT_FALSE(seen.windowSeen);
    // Without -o, the output takes the input's stem plus _out.
    EXPECT_TRUE(std::filesystem::exists(dir + "\\big_out.Vyx"));
}
}  // namespace

// startup: from fork until a 400x150 window with five labels is painted and the
// X server has answered a round trip; startup_rss: the peak memory then.
// idle: voluntary context switches of the shown program over 3 s, 1 s after
// its first paint. Prints `zyk workload value unit` lines.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <zyk/platform/display/open.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/user.h>

using namespace zyk;
using namespace zyk::win;

namespace {

// Finds the first line that starts with `field`, colon included, and skips one more character, the
// tab; atol stops at the unit, so "VmHWM:", a tab and "5120 kB" give 5120. A missing file or field
// gives 0.
long StatusField(const std::string& path, const char* field) {
  std::ifstream in(path);
  std::string line;
  size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  return 0;
}

LRESULT FormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < 5; ++i) {
      std::string caption = "Label " + std::to_string(i + 1);
      // Three columns 130 apart, rows 30 apart: i = 4 falls in column 1, row 1, so its rectangle
      // runs from (140, 40) to (260, 60).
      RECT r{10 + (i % 3) * 130, 10 + (i / 3) * 30, 130 + (i % 3) * 130, 30 + (i / 3) * 30};
      DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_SINGLELINE | DT_VCENTER);
    }
    EndPaint(h, &ps);
    return 0;
  }
  // Makes GetMessage return 0, which ends the loop in Child.
  if (m == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(h, m, w, l);
}

/// The measured program: shows the window, says "painted", and idles for `idleMs`.
int Child(int idleMs) {
  display::UseDefaultDisplay();
  WNDCLASSEX wc;
  wc.lpfnWndProc = FormProc;
  wc.hbrBackground = COLOR_BTNFACE + 1;
  wc.lpszClassName = "BenchForm";
  RegisterClassEx(&wc);
  RECT r{0, 0, 400, 150};
  // Grows the 400x150 client area by the frame, since CreateWindowEx takes the outer size.
  AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND form =
      CreateWindowEx(0, "BenchForm", "startup", WS_OVERLAPPEDWINDOW, 100, 100, r.Width(), r.Height(), 0, 0, 0, nullptr);
  ShowWindow(form, SW_SHOW);
  UpdateWindow(form);
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);  // presents at the end
  user::CurrentDisplay()->Sync();
  std::printf("painted %ld\n", StatusField("/proc/self/status", "VmHWM:"));
  // Stdout is a pipe here and so fully buffered; unflushed, the line would reach the parent only
  // at exit and spoil its timing.
  std::fflush(stdout);
  SetTimer(form, 1, static_cast<UINT>(idleMs), nullptr);
  while (GetMessage(&msg, 0, 0, 0) > 0) {
    if (msg.message == WM_TIMER) DestroyWindow(form);
    DispatchMessage(&msg);
  }
  return 0;
}

struct Run {
  pid_t pid;
  FILE* out;
};

// Runs the same program again as the child, its stdout tied to a pipe. The caller closes `out` and
// waits for `pid`.
Run Start(const char* self, int idleMs) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    std::string idle = std::to_string(idleMs);
    execl(self, self, "--child", idle.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; the pipe then closes and the parent's fgets returns null.
    _exit(127);
  }
  // With this end left open, the parent would never see end of file from a child that dies silent.
  close(pipeFds[1]);
  return {pid, fdopen(pipeFds[0], "r")};
}

// The kernel's count in a status file is for one thread, so the threads are summed. Matching from
// the line's start keeps the nonvoluntary count out.
long SwitchesOf(pid_t pid) {
  long sum = 0;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') sum += StatusField(dir + "/" + e->d_name + "/status", "voluntary_ctxt_switches:");
    closedir(d);
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(std::atoi(argv[2]));
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_window: no DISPLAY; skipped\n");
    return 0;
  }
  std::vector<double> times;
  long rssKb = 0;
  for (int i = 0; i < 6; ++i) {  // the first is a warm-up
    auto start = std::chrono::steady_clock::now();
    Run run = Start(argv[0], 10);
    char line[128] = {};
    if (!std::fgets(line, sizeof line, run.out)) return 1;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Skips the 8 characters of "painted "; the last run's figure is the one kept.
    rssKb = std::atol(line + 8);
    fclose(run.out);
    waitpid(run.pid, nullptr, 0);
    if (i > 0) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("zyk startup %.1f ms\n", times[times.size() / 2]);
  std::printf("zyk startup_rss %.1f MB\n", rssKb / 1024.0);

  // 5000 ms outlasts the 1 s and 3 s sleeps below, so the child still lives at the second count; a
  // vanished process would sum to 0.
  Run run = Start(argv[0], 5000);
  char line[128] = {};
  if (!std::fgets(line, sizeof line, run.out)) return 1;
  sleep(1);
  long before = SwitchesOf(run.pid);
  sleep(3);
  long after = SwitchesOf(run.pid);
  fclose(run.out);
  waitpid(run.pid, nullptr, 0);
  std::printf("zyk idle %ld switches\n", after - before);
  std::fflush(stdout);
  return 0;
}

// startup: from fork until a form of 400x150 with five each of label, push button, check box and progress display
// is painted and the X server has answered a round trip; startup_rss: the peak memory then. idle: voluntary context
// switches of the shown program over 3 s, 1 s after its first paint. Prints `zyk workload value unit` lines.
//
// The progress displays are paint boxes drawing a bar until the library's own progress bar stands.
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
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

using namespace zyk;

namespace {

long StatusField(const std::string& path, const char* field) {
  std::ifstream in(path);
  std::string line;
  size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  return 0;
}

/// The measured program: shows the form, says "painted", and idles for `idleMs`.
int Child(int idleMs) {
  display::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("startup"));
  form->SetBounds(100, 100, 400, 150);
  form->SetClientWidth(400);
  form->SetClientHeight(150);
  for (int row = 0; row < 5; ++row) {
    const int top = 4 + row * 29;
    const std::string item = "Item " + std::to_string(row + 1);
    auto* label = New<TLabel>(form);
    label->SetParent(form);
    label->SetBounds(8, top + 4, 90, 22);
    label->SetCaption(TCaption(item));
    auto* button = New<TButton>(form);
    button->SetParent(form);
    button->SetBounds(104, top, 90, 24);
    button->SetCaption(TCaption(item));
    auto* check = New<TCheckBox>(form);
    check->SetParent(form);
    check->SetBounds(200, top, 90, 24);
    check->SetCaption(TCaption(item));
    auto* progress = New<TPaintBox>(form);
    progress->SetParent(form);
    progress->SetBounds(296, top + 2, 96, 20);
    const int percent = row * 20 + 10;
    progress->OnPaint = [progress, percent](TObject*) {
      TCanvas& c = progress->Canvas();
      c.Brush().SetColor(clWindow);
      c.FillRect(Rect(0, 0, progress->Width(), progress->Height()));
      c.Brush().SetColor(clHighlight);
      c.FillRect(Rect(1, 1, 1 + (progress->Width() - 2) * percent / 100, progress->Height() - 1));
    };
  }
  form->Show();
  Application->ProcessMessages();  // presents at the end
  user::CurrentDisplay()->Sync();
  std::printf("painted %ld\n", StatusField("/proc/self/status", "VmHWM:"));
  std::fflush(stdout);
  auto* timer = New<TTimer>(form);
  timer->SetInterval(static_cast<uint32_t>(idleMs));
  timer->OnTimer = [](TObject*) { Application->Terminate(); };
  timer->SetEnabled(true);
  Application->Run();
  DoneApplication();
  return 0;
}

struct Run {
  pid_t pid;
  FILE* out;
};

Run Start(const char* self, int idleMs) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    std::string idle = std::to_string(idleMs);
    execl(self, self, "--child", idle.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, fdopen(pipeFds[0], "r")};
}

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
    std::fprintf(stderr, "bench_startup: no DISPLAY; skipped\n");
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
    rssKb = std::atol(line + 8);
    fclose(run.out);
    waitpid(run.pid, nullptr, 0);
    if (i > 0) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("zyk startup %.1f ms\n", times[times.size() / 2]);
  std::printf("zyk startup_rss %.1f MB\n", rssKb / 1024.0);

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

// startup: from fork until the twenty-control program (twenty.cpp: a form of 400x150 with five each of the library's
// label, push button, check box and progress bar) has painted and the X server has answered a round trip;
// startup_rss: its peak memory then. idle: its voluntary context switches over 3 s, 1 s after its first paint.
// Prints `zyk workload value unit` lines.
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

namespace {

long StatusField(const std::string& path, const char* field) {
  std::ifstream in(path);
  std::string line;
  size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  return 0;
}

struct Run {
  pid_t pid;
  FILE* out;
};

Run Start(int idleMs) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    std::string idle = std::to_string(idleMs);
    execl(ZYK_TWENTY, ZYK_TWENTY, idle.c_str(), static_cast<char*>(nullptr));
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

int main() {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_startup: no DISPLAY; skipped\n");
    return 0;
  }
  std::vector<double> times;
  long rssKb = 0;
  for (int i = 0; i < 6; ++i) {  // the first is a warm-up
    auto start = std::chrono::steady_clock::now();
    Run run = Start(10);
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

  Run run = Start(5000);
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

// Plays a script with every frame drawn to the end, and holds what that cost against the budgets.

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>

#include "app/program.h"
#include "core/level_manager.h"
#include "core/scene_index.h"
#include "loot/steal_manager.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

// Runs from its construction, on a clock that changes to the system time do not move.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Steady::now() - start_).count(); }
  double Milliseconds() const { return 1000 * Seconds(); }

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point start_ = Steady::now();
};

struct Figure {
  const char* key;
  double value;
  double budget;
};

// Sorts its own copy and rounds the rank down: of 21 values a share of 0.5 takes index 10, and of
// 200 a share of 0.99 takes index 197. With no values the index wraps round to a huge one, and
// `at` throws.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// The high-water mark of the whole process so far, which Linux gives in kilobytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double MedianSaveMilliseconds() {
  constexpr int kSaves = 21;
  std::vector<double> times;
  for (int save = 0; save < kSaves; ++save) {
    // The cash changes before the watch starts, so this step is not part of the time.
    Level().AddCash(1);
    const Stopwatch watch;
    if (!Loot().SaveData(/*isAutosave=*/true)) throw Failure("the game cannot be saved");
    // The flush counts towards the cost of a save.
    Preferences::Get().Flush();
    times.push_back(watch.Milliseconds());
  }
  return Percentile(times, 0.5);
}

class Meter {
 public:
  void RunFrame() {
    // Noted before the frame runs, so that the frame which enters or leaves the city can be told
    // apart below.
    const bool wasInCity = IsInCity();
    const Stopwatch frame;
    // The engine only simulates here. Drawing follows by hand, so that the simulation has a time
    // of its own within the frame's.
    Engine::Get().RunFrame(Session::kFrame, /*draw=*/false);
    const double simulation = frame.Milliseconds();
    Graphics& graphics = Graphics::Get();
    graphics.DrawFrame();
    graphics.Finish();

    triangles_ = std::max(triangles_, graphics.Stats().triangles);
    // Zero means that no frame has run yet. The first frame counts neither as loading nor among
    // the ordinary frames.
    if (firstFrame_ == 0) {
      firstFrame_ = sinceLaunch_.Seconds();
    } else if (Scenes::Get().IsLoading() || IsInCity() != wasInCity) {
      // Slow frames around a change of scene are summed here, which keeps them out of the
      // percentiles.
      cityLoad_ += frame.Seconds();
    } else {
      frames_.push_back(frame.Milliseconds());
      if (wasInCity) simulations_.push_back(simulation);
    }
  }

  std::vector<Figure> Figures() const {
    const double simulation = std::reduce(simulations_.begin(), simulations_.end());
    // The list is evaluated in order, so the saves run before the peak memory is read and count in
    // it. They act on the live game, so the session must still exist. The tour has to include
    // ordinary frames in the city, whose number divides the simulation time.
    return {{"triangles_max", static_cast<double>(triangles_), 90000},
            {"frame_ms_median", Percentile(frames_, 0.5), 25},
            {"frame_ms_p99", Percentile(frames_, 0.99), 50},
            {"sim_ms_mean", simulation / static_cast<double>(simulations_.size()), 1},
            {"first_frame_s", firstFrame_, 0.5},
            {"city_load_s", cityLoad_, 2},
            {"save_ms", MedianSaveMilliseconds(), 16},
            {"peak_mb", PeakMegabytes(), 400}};
  }

 private:
  static bool IsInCity() { return Scenes::Get().ActiveIndex() == kCityScene; }

  Stopwatch sinceLaunch_;
  std::vector<double> frames_;
  std::vector<double> simulations_;
  int triangles_ = 0;
  double firstFrame_ = 0;
  /// From the start of the load to the end of the city's first picture.
  double cityLoad_ = 0;
};

void PrintTable(const std::vector<Figure>& figures) {
  fmt::print("{:<18}{:>10}{:>10}\n", "", "measured", "budget");
  for (const Figure& figure : figures) {
    // Only a value above its budget is marked, not one equal to it, and the exit status does not
    // change.
    fmt::print("{:<18}{:>10.2f}{:>10}{}\n", figure.key, figure.value, figure.budget,
               figure.value > figure.budget ? "  OVER" : "");
  }
}

void PrintJson(const std::vector<Figure>& figures) {
  const char* separator = "{";
  for (const Figure& figure : figures) {
    // The exchange gives the opening brace before the first figure and a comma before each later
    // one.
    fmt::print("{}\"{}\": {:.3f}", std::exchange(separator, ", "), figure.key, figure.value);
  }
  fmt::print("}}\n");
}

int Main(int argc, char** argv) {
  std::string script;
  bool asJson = false;
  CLI::App arguments("Measures Morvane on a scripted tour.", "bench");
  arguments.add_option("script", script, "The tour")->required();
  arguments.add_flag("--json", asJson, "Print one JSON object");
  CLI11_PARSE(arguments, argc, argv);

  // The order of these three matters: the session is destroyed first, while its folder and the
  // meter that its callback refers to still exist. The meter's launch time also includes the
  // making of the session.
  const TemporaryFolder folder;
  Meter meter;
  Session session({.dataFolder = folder.Path()});
  session.runFrame = [&] { meter.RunFrame(); };
  // The report goes to the error stream, which keeps it out of the figures on standard output.
  if (!Play(session, ReadScript(script), std::cerr)) return 1;
  (asJson ? PrintJson : PrintTable)(meter.Figures());
  return 0;
}

}  // namespace
}  // namespace morvane::playtest

int main(int argc, char** argv) {
  return morvane::RunProgram("bench", [&] { return morvane::playtest::Main(argc, argv); });
}

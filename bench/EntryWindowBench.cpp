// The entry windows with a full record of 300 readings: opening a window
// (built, loaded, shown and painted), the store of the grid and every
// control, and an Insert on row 1 (299 cells shifted). Offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/BenchRecords.h"
#include "qtsupport/WindowContext.h"
#include "ui/frmCenterPivotData.h"
#include "ui/frmSolidSetData.h"

namespace kodra {
namespace {

// A context whose message boxes answer Yes at once.
struct BenchContext {
  BenchContext() {
    SetDefaultSoilTable(State.SoilTable);
    State.Document.Put(bench::BenchCenterPivot(MaxEntries, 7), "/nonexistent/bench.cpd");
    State.Document.Put(bench::BenchSolidSet(12, 25, 7), "/nonexistent/bench.ssd");
    Context.State = &State;
    Context.Show = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
      return MsgAnswer::Yes;
    };
  }
  SharedState State;
  WindowContext Context;
};

template <class Window>
void BM_OpenWindow(benchmark::State& state) {
  BenchContext b;
  for (auto _ : state) {
    Window w(b.Context);
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.grab());  // the whole window drawn once
  }
}
BENCHMARK(BM_OpenWindow<frmCenterPivotData>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow<frmSolidSetData>)->Unit(benchmark::kMillisecond);

template <class Window>
void BM_StoreWindow(benchmark::State& state) {
  BenchContext b;
  Window w(b.Context);
  w.show();
  QApplication::processEvents();
  for (auto _ : state) {
    w.Store();
  }
}
BENCHMARK(BM_StoreWindow<frmCenterPivotData>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreWindow<frmSolidSetData>)->Unit(benchmark::kMicrosecond);

void BM_InsertOnRowOne(benchmark::State& state) {
  BenchContext b;
  frmCenterPivotData w(b.Context);
  w.show();
  QApplication::processEvents();
  MeasurementGrid* grid = w.Grid();
  grid->SetCurrentCell(1, grid->Model().VolumeColumn());
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    grid->InsertCell();
    if (paint) benchmark::DoNotOptimize(grid->viewport()->grab());  // the visible cells drawn
  }
}
BENCHMARK(BM_InsertOnRowOne)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kodra

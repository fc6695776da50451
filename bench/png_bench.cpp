// The plan's PNG file of the default case encoded in memory: by Qt's PNG writer (libpng with
// its row filters at zlib's default level), as the plan was written before, and by the
// program's encoder. The file's size is the counter "bytes". Run with
// QT_QPA_PLATFORM=offscreen; taskset -c 0-1 shows it on two cores.
#include "output/drawing_painter.h"
#include "output/png_encoder.h"
#include "plan/plan_drawing.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QImage DefaultPlan()
{
    const DesignCase designCase;
    return RenderPlanDrawing(ComposePlanDrawing(designCase.pileKind, designCase, kPlanPageFrame));
}

void QtPngWriter(benchmark::State& state)
{
    const QImage image = DefaultPlan();
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(image.save(&buffer, "PNG"));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(QtPngWriter)->Unit(benchmark::kMillisecond);

void PlanPngEncoder(benchmark::State& state)
{
    const QImage image = DefaultPlan();
    QByteArray bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = EncodePng(image));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(PlanPngEncoder)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

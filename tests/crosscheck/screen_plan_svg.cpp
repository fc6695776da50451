// Writes the screen's pixel plan of one case as SVG, for the cross-check against the
// independent model: screen_plan_svg PILE FORM D D/d c/d b h FILE (PILE round or square).
#include "document/file_io.h"
#include "plan/draw_cap_plan.h"
#include "plan/svg_canvas.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 9) {
        std::fprintf(stderr, "usage: screen_plan_svg PILE FORM D D/d c/d b h FILE\n");
        return 2;
    }
    DesignCase designCase;
    designCase.pileKind = std::string(argv[1]) == "square" ? PileKind::Square : PileKind::Round;
    designCase.capForm = std::atoi(argv[2]);
    double* sizes[] = { &designCase.d, &designCase.spacingRatio, &designCase.edgeRatio,
        &designCase.b, &designCase.h };
    for (int i = 0; i < 5; ++i)
        *sizes[i] = std::strtod(argv[3 + i], nullptr);
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawCapPlan(canvas, designCase.pileKind, designCase);
    std::string error;
    if (!WriteFileReplacing(argv[8], canvas.Document(), error)) {
        std::fprintf(stderr, "%s: %s\n", argv[8], error.c_str());
        return 1;
    }
    return 0;
}

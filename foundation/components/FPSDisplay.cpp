/*
 * Counts frames and their unscaled time until the interval is full; the next Update shows the
 * average and starts over. That closing frame is in neither sum.
 */
#include "foundation/components/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Larkspur {

using namespace Engine;

namespace {

constexpr int PlayableRate = 15;
constexpr int SmoothRate = 25;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Green{0, 1, 0, 1};

}  // namespace

void FPSDisplay::Start() {
    TextLabel = GetComponent<Text>();
}

void FPSDisplay::Update() {
    if (ElapsedTime < MeasureInterval) {
        ++FramesCount;
        ElapsedTime += Time::UnscaledDeltaTime();
        return;
    }
    if (TextLabel) {
        // 30 frames in 0.5 seconds give 60. The fraction is cut off before the colour is chosen,
        // so 14.9 counts as 14 and is red.
        const int Rate = TruncateToInt(static_cast<float>(FramesCount) / ElapsedTime);
        TextLabel->SetText(fmt::format("{} FPS", Rate));
        TextLabel->Color = Rate < PlayableRate ? Red : (Rate < SmoothRate ? Yellow : Green);
    }
    ElapsedTime = 0;
    FramesCount = 0;
}

}  // namespace Larkspur

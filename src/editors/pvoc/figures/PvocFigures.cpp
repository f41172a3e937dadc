/*
 * Turns the typed FFT settings into numbers and derives the decimation, bandwidth and window time
 * from them, while Refusal judges whether the values can be used.
 */
#include "editors/pvoc/figures/PvocFigures.h"

#include "platform/text/Text.h"

namespace kv {
namespace {

constexpr int kMostPoints = 8192;
constexpr int kUsualSampleRate = 44100;
constexpr int kShownDigits = 8;

bool IsOverlap(int overlap)
{
    return overlap >= 1 && overlap <= kMaxPvocOverlap;
}

} // namespace

PvocFigures PvocFigures::Of(const QString& points, const QString& overlap, int sampleRate)
{
    // A typed 0 also becomes the default, because BandwidthText divides by the points.
    const int typed = ToInt(points).value_or(0);
    return {typed == 0 ? kDefaultPvocPoints : typed, ToInt(overlap).value_or(kDefaultPvocOverlap),
            sampleRate == 0 ? kUsualSampleRate : sampleRate};
}

int PvocFigures::Decimation() const
{
    // An overlap out of range counts as 3 here, which keeps the shift valid. 1024 points at
    // overlap 3 give 1024 / 8 = 128 samples.
    return Points / (1 << (IsOverlap(Overlap) ? Overlap : kDefaultPvocOverlap));
}

QString PvocFigures::BandwidthText() const
{
    return General(float(SampleRate) / float(Points), kShownDigits);
}

QString PvocFigures::WindowMsText() const
{
    return Decimation() > 0 ? General(1000 / (float(SampleRate) / float(Decimation())), kShownDigits) : "-";
}

QString PvocFigures::Refusal() const
{
    if (Points > kMostPoints)
        return "The CDP program pvoc accepts at most 8192 points.";
    if (!IsOverlap(Overlap))
        return "The overlap factor must be from 1 to 4.";
    // The division drops the remainder, so 7 points at overlap 3 give 0 and are refused, as are
    // negative points.
    return Decimation() > 0 ? "" : "There are too few points for this overlap.";
}

} // namespace kv

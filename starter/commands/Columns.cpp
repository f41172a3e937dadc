/*
 * Reads a table of numbers as one flat list, then either sorts it or converts the selected values,
 * and writes one value per line. The flags choose the operation, and an optional last word limits
 * which values it changes.
 */
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

namespace kv::starter {
namespace {

// NumberIn lets only finite numbers through, so this range turns none of them away.
constexpr Range kAnyNumber{-HUGE_VAL, HUGE_VAL};
constexpr double kConcertA = 440;
constexpr double kMidiOfConcertA = 69;

std::function<double(double)> ConversionOf(const Arguments& arguments)
{
    // A flag whose text is no number leads on to the next test, and the last one refuses what is
    // left.
    if (const std::optional<double> term = ToNumber(arguments.FlagText('a', "")))
        return [term](double value) { return value + *term; };
    if (const std::optional<double> factor = ToNumber(arguments.FlagText('m', "")))
        return [factor](double value) { return value * *factor; };
    // MIDI 81 gives 440 * 2^(12/12) = 880 Hz, and the formula below turns 880 back into 81.
    if (arguments.FlagText('M', "") == "h")
        return [](double midi) { return kConcertA * std::exp2((midi - kMidiOfConcertA) / 12); };
    Require(arguments.FlagText('h', "") == "M", "This operation of 'columns' needs CDP.");
    return [](double hertz) { return kMidiOfConcertA + 12 * std::log2(hertz / kConcertA); };
}

/// "}63" limits an operation to the values above 63, "{63" to those below.
std::function<bool(double)> SelectionOf(Arguments& arguments)
{
    if (arguments.Left() == 0)
        return [](double) { return true; };
    const std::string word = arguments.Text();
    Require(word.starts_with('}') || word.starts_with('{'), "This operation of 'columns' needs CDP.");
    const double threshold = NumberIn(word.substr(1), kAnyNumber);
    // Both comparisons are strict, so a value equal to the threshold is left alone.
    return [threshold, above = word.starts_with('}')](double value) {
        return above ? value > threshold : value < threshold;
    };
}

} // namespace

void Columns(Arguments& arguments)
{
    std::vector<double> values;
    for (const std::vector<std::string>& row : ReadTable(arguments.Text())) {
        for (const std::string& field : row)
            values.push_back(NumberIn(field, kAnyNumber));
    }
    Require(!values.empty(), "The input file holds no numbers.");
    const std::string output = arguments.Text();
    // The word "absent" tells a missing flag from one given without text; only the latter sorts.
    if (arguments.FlagText('o', "absent").empty()) {
        std::ranges::sort(values);
    } else {
        const auto convert = ConversionOf(arguments);
        const auto isSelected = SelectionOf(arguments);
        for (double& value : values) {
            value = isSelected(value) ? convert(value) : value;
            // Catches a frequency of 0 or below, whose logarithm is infinite or not a number.
            Require(std::isfinite(value), "A value is out of range for this operation.");
        }
    }
    // Opened only after every value has passed, so a refusal above leaves an existing output file
    // as it was.
    std::ofstream file(output);
    for (const double value : values)
        file << std::to_string(value) << '\n';
    // A failed open also shows up here, since the stream keeps its error state.
    Require(file.flush().good(), "Cannot write output file " + output);
}

} // namespace kv::starter

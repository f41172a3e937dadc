/*
 * Maps the number of a menu item to the processes it can stand for. One table depends on an
 * installed program, the other on the type of the selected file, and a number in neither stands
 * for itself. ProcessesBehindItem lists the candidates and ChooseProcessVariant picks one from the
 * same tables, so a new row serves both.
 */
#include "workspace/menus/rules/ProcessVariants.h"

#include "platform/files/Paths.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

/// Newer releases of CDP have a better program for the same job.
struct ProgramVariant {
    // The number used in the menus; it may equal Newer, as for 1622, or Older, as for 159.
    int Item;
    const char* Program;
    int Newer;
    int Older;
};

constexpr ProgramVariant kProgramVariants[] = {
    {159, "spike", 1591, 159},
    {1622, "tremenv", 1622, 162},
    {9, "spectstr", 461, 9},
};

// The order is that of the columns in kFileTypeVariants, so the two must change together.
constexpr std::array kExtensions = {".wav", ".ana", ".frq", ".for", ".evl", ".trn"};

/// One process for each of kExtensions; the first is the item's own.
using FileTypeVariants = std::array<int, kExtensions.size()>;

constexpr FileTypeVariants kFileTypeVariants[] = {
    {223, 2232, 2233, 2235, 2236, 2234}, // information
    {307, 3072, 3073, 3075, 3076, 3074}, // properties
    {224, 2242, 2243, 2245, 2246, 2244}, // length
};

} // namespace

QList<int> ProcessesBehindItem(int process)
{
    for (const ProgramVariant& variant : kProgramVariants) {
        if (variant.Item == process)
            return {variant.Newer, variant.Older};
    }
    for (const FileTypeVariants& variants : kFileTypeVariants) {
        if (variants.front() == process)
            return {variants.begin(), variants.end()};
    }
    return {process};
}

int ChooseProcessVariant(int process, const QString& cdpDir, const QString& selectedFile)
{
    for (const ProgramVariant& variant : kProgramVariants) {
        if (variant.Item == process)
            return FindProgram(cdpDir, variant.Program).isEmpty() ? variant.Older : variant.Newer;
    }
    for (const FileTypeVariants& variants : kFileTypeVariants) {
        if (variants.front() == process) {
            const auto type = std::find(kExtensions.begin(), kExtensions.end(), LowerExtensionOf(selectedFile));
            // The position of the extension picks the column: 223 with an .evl file has index 4
            // and gives 2236.
            return type == kExtensions.end() ? 0 : variants[type - kExtensions.begin()];
        }
    }
    return process;
}

} // namespace kv

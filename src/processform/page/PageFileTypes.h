#pragma once

#include "processform/exchange/FormSetup.h"
#include "workspace/filetypes/FileType.h"

#include <QString>

namespace kv {

/// What a process reads and writes in one mode.
struct PageFileTypes {
    FileType InfileType = FileType::None;
    FileType Infile2Type = FileType::None;
    FileType OutfileType = FileType::None;
};

/// The types of the set-up, unless they depend on the mode.
PageFileTypes ModeFileTypes(const FormSetup& setup, int mode);

QString InfileLabel(FileType type);
QString Infile2Label(FileType type, const FormSetup& setup);
QString OutfileLabel(FileType type);

} // namespace kv

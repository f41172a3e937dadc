#pragma once

#include "processform/exchange/FormResult.h"

#include <QStringList>

namespace kv {

class Page;

/// Everything that decides what a run of the page makes. A preview may stand in for RENDER only when both have the same
/// signature. A data file counts by what it holds, since every run works on a copy of its own.
QStringList RunSignature(const Page& page, const QList<ComStrRec>& commands);

} // namespace kv

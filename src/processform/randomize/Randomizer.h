#pragma once

#include "platform/observe/Watched.h"

#include <QRandomGenerator>

namespace kv {

class Page;

class Randomizer {
public:
    explicit Randomizer(Page& page) : m_page(page) {}

    /// Keeps a slider within so many Percent of its whole travel from where it stands.
    Watched<bool> Limited;
    int Percent = 5;

    bool CanRandomize(int param) const;
    void RandomizeParam(int param);
    void RandomizeAll();

private:
    Page& m_page;
    QRandomGenerator m_generator{QRandomGenerator::global()->generate()};
};

} // namespace kv

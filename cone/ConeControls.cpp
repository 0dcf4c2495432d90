/*
 * Turns each row's name in the ConeControls table into a QString once, on first use, so controls
 * can be named by enum or found by object name.
 */
#include "ConeControls.h"

namespace {

// The names as QString, made once.
const std::array<QString, ConeControlCount> &names()
{
    // A function-local static is initialised once, on the first call, even if calls run
    // concurrently.
    static const std::array<QString, ConeControlCount> all = [] {
        std::array<QString, ConeControlCount> made;
        for (std::size_t i = 0; i < ConeControlCount; ++i)
            made[i] = QString::fromLatin1(ConeControls[i].name);
        return made;
    }();
    return all;
}

} // namespace

const QString &controlName(ConeControl control) { return names()[static_cast<std::size_t>(control)]; }

const ConeControlRow *findControl(const QString &name)
{
    const auto &all = names();
    // A linear search: the first row whose name matches wins.
    for (std::size_t i = 0; i < ConeControlCount; ++i)
        if (all[i] == name)
            return &ConeControls[i];
    return nullptr;
}

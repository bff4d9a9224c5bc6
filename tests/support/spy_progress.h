#pragma once

// A progress signal's (done, total) pairs, in the order a spy heard them.
#include <QList>
#include <QPair>
#include <QSignalSpy>

namespace td_test {

using progress = QList<QPair<int, int>>;

inline progress progress_of(const QSignalSpy& spy)
{
    progress out;
    for (const QList<QVariant>& args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt()});
    return out;
}

} // namespace td_test
